// The mixture experiments: choose solid 1, solid 2 or both, declare each one
// soluble or insoluble, drop the crystals into the liquid and stir.
#include <memory>

#include "common/numbers.h"
#include "model/world.h"

using num::F;

void World::DrawMixTray(int16_t r11, int16_t r12, int16_t r13, int16_t r21, int16_t r22,
                        int16_t r23) {
    // Wide enough for both crystals side by side; sized with Diam, not with
    // the (possibly larger) diameters of the solids.
    const float Lx = F(3.0 * Edge * StepFactor * Diam + F(double(Crystal2X) - Crystal1X));
    const float Ix = Crystal1X;
    const float Iy = F(CrystalStartY - PerspY / 1.5);
    const float Ax = F(PerspX / 2.0);
    const float Ay = F(PerspY / 2.0);
    Base.Dibujo_Base(*this, scene.picture, Lx, Ix, Iy, Ax, Ay, r11, r12, r13, r21, r22, r23);
}

void World::CreateMixCrystals() {
    for (auto& c : Crystals) c.reset();
    scene.circles.destroyAllButZero();

    Crystals[1] = std::make_unique<CSolido>();
    Crystals[1]->Crea_Boles(*this, NumCrystal, Diam1, 0, 160, 255, 0, 0, 255);
    Crystals[1]->XB(Crystal1X);
    Crystals[1]->YB(Solid1.y);
    Crystals[1]->ZB(CrystalZ);

    Crystals[2] = std::make_unique<CSolido>();
    Crystals[2]->Crea_Boles(*this, NumCrystal, Diam2, 0, 170, 50, 30, 85, 0);
    Crystals[2]->XB(Crystal2X);
    Crystals[2]->YB(Solid2.y);
    Crystals[2]->ZB(CrystalZ);

    Base = CBase();
    DrawMixTray(255, 160, 160, 255, 200, 160);

    // Both crystals exist; only the chosen ones show.
    if (MixType == 1 || MixType == 3)
        Crystals[1]->Vibracio_Boles(*this, Diam1, 0, Edge, Edge, Edge);
    if (MixType == 2 || MixType == 3)
        Crystals[2]->Vibracio_Boles(*this, Diam2, NumCrystal, Edge, Edge, Edge);
}

void World::ChooseSolid(int16_t type) {
    MixType = type;
    Chosen = Experiment::Mixture;
    CreateMixCrystals();
}

void World::SetSolubility(int16_t solid, int16_t code) {
    (solid == 1 ? Soluble1 : Soluble2) = code;
    // New diameters, crystals back on the tray, vessel redrawn.
    ResetMixture();
    CreateMixCrystals();
}

void World::DropSolids() {
    if (MixType == 1 || MixType == 3) {
        Solid1.dissolved = 0;
        Solid1.falling = true;
        Solid1.y = CrystalStartY;
    }
    if (MixType == 2 || MixType == 3) {
        Solid2.dissolved = 0;
        Solid2.falling = true;
        Solid2.y = CrystalStartY;
        if (MixType == 3) BothAdded = true;
    }
    // Now the crystals go in, and neither they nor their solubility change.
    MixAdded = true;
    // The tray goes: drawn again in the background colour.
    DrawMixTray(BackR, BackG, BackB, BackR, BackG, BackB);
}

void World::Stir() {
    StirState = kStirring;
    StirStart = 0;  // the next tick reads the clock
    if (solution.added > 0) solution.addAllowed = false;
}
