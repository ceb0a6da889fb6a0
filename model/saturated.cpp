// Saturated solutions: the choice of salt, the temperature control with the
// solubility table, the row of crystals on the tray and the adding of salt.
// The fall and release of each crystal are the animation tick's steps.
#include <string>

#include "common/numbers.h"
#include "model/texts.h"
#include "model/world.h"

namespace {

// The water stands for this many moles per litre when all crystals dissolve.
constexpr double kMolesOfAllCrystals = 15;

}  // namespace

float Solution::Limit() const { return num::F(double(max) * kDSCrystalSize * solubility); }

std::string World::GramsText(double grams) { return num::StrD(num::Round0(grams)); }

std::string World::MolText(double mol) { return num::StrD(num::Round0(mol * 10) / 10); }

void World::DrawDSTray(bool erase) {
    if (solution.added < 0 || solution.added >= solution.max || !Crystals[solution.added] ||
        !Crystals[solution.max - 1])
        return;
    const CSolido& c = *Crystals[solution.added];  // the next crystal to fall
    const CSolido& l = *Crystals[solution.max - 1];
    const float Lx = num::F(double(l.XB()) - c.XB() + 9.0 * Diam - 3.0 * Diam);
    const float Ix = num::F(3.0 * Diam + c.XB());
    const float Iy = num::F(CrystalStartY - PerspY / 1.5);
    const float Ax = num::F(PerspX / 2.0);
    const float Ay = num::F(PerspY / 2.0);
    if (erase)
        Base.Dibujo_Base(*this, scene.picture, Lx, Ix, Iy, Ax, Ay, BackR, BackG, BackB, BackR,
                         BackG, BackB);
    else
        Base.Dibujo_Base(*this, scene.picture, Lx, Ix, Iy, Ax, Ay, 255, 160, 160, 255, 200, 160);
}

void World::CreateDSCrystals() {
    for (int i = 0; i < solution.max; ++i) Crystals[i].reset();
    scene.circles.destroyAllButZero();
    for (int i = 0; i < solution.max; ++i) {
        Crystals[i] = std::make_unique<CSolido>();
        CSolido& k = *Crystals[i];
        k.Crea_Boles(*this, kDSCrystalSize, Diam, 0, 160, 255, 0, 0, 255);
        // A row six diameters apart, the band of all crystals centred on the vessel.
        k.XB(num::F((double(VesselWidth) - 6.0 * Diam * solution.max) / 2 + Diam * (6.0 * i)));
        k.YB(solution.crystal.y);
        k.ZB(CrystalZ);
        k.Vibracio_Boles(*this, Diam, static_cast<int16_t>(kDSCrystalSize * i), kDSCrystalEdge,
                         kDSCrystalEdge, kDSCrystalEdge);
    }
    DrawDSTray(false);
}

namespace {

// Each salt's texts, salt 1..3 at its own place; no salt has none.
struct SaltTexts {
    const char* name = "";
    const char* caption = "";
    const char* ofSalt = "";
};
constexpr SaltTexts kSaltTexts[] = {
    {},
    {texts::kSaltNameA, texts::kDSTipusA, texts::kAccSaltA},
    {texts::kSaltNameB, texts::kDSTipusB, texts::kAccSaltB},
    {texts::kSaltNameC, texts::kDSTipusC, texts::kAccSaltC},
};

const SaltTexts& TextsOf(int16_t salt) { return kSaltTexts[salt >= 1 && salt <= 3 ? salt : 0]; }

}  // namespace

const char* World::SaltName(int16_t salt) { return TextsOf(salt).name; }
const char* World::SaltCaption(int16_t salt) { return TextsOf(salt).caption; }
const char* World::OfSaltName(int16_t salt) { return TextsOf(salt).ofSalt; }

void World::ChooseSalt(int16_t type) {
    // The measurements' clock starts with the choice of salt.
    happened.push_back({WorldEvent::ReadingsBegun});
    solution.type = type;
    Chosen = Experiment::Saturated;
    CreateDSCrystals();
    solution.addAllowed = true;
    solution.tempAllowed = true;

    // The frame is filled for 20 degrees at once, also when the temperature
    // is 20 already and setting the bar would not count as a change.
    solution.temperature = 20;
    TemperatureChanged();

    solution.solubility = num::F(SolubilityOf(type, 20).ruleMol / kMolesOfAllCrystals);
}

void World::ShowTemperature() { solution.tempShown = true; }

void World::AddSalt() {
    if (solution.added >= solution.max) return;  // every crystal is in already
    solution.crystal.falling = true;
    // Nothing more until this one has landed and stopped releasing. The
    // bar stays usable (the solution follows its limit), "Temperatura"
    // shows it only before salt goes in.
    StirAllowed = false;
    solution.addAllowed = false;
    solution.tempAllowed = false;

    DrawDSTray(true);
    solution.added += 1;
    if (solution.added < solution.max)
        DrawDSTray(false);  // the tray now starts at the next crystal
}

void World::SetTemperature(int value) {
    if (solution.SetTemperature(value)) TemperatureChanged();
}

void World::TemperatureChanged() {
    if (solution.type >= 1 && solution.type <= 3)
        solution.solubility =
            num::F(SolubilityOf(solution.type, solution.temperature).ruleMol / kMolesOfAllCrystals);
    lab.temperatureSet(*this);
    // The bar's change is an event of its own, also where a reset or the
    // choice of a salt sets it: the frame shows the new temperature.
    happened.push_back({WorldEvent::TemperatureSet});
}
