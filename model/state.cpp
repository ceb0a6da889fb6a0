// The two resets through which every rebuild of an experiment goes.
#include "common/numbers.h"
#include "model/world.h"

void World::ResetMixture() {
    Diam = DiamSet;
    // An insoluble solid has larger particles than a soluble one.
    if (Soluble1 == kInsoluble) Diam1 = num::F(Diam * 1.2);
    if (Soluble1 == kSoluble) Diam1 = Diam;
    if (Soluble2 == kInsoluble) Diam2 = num::F(Diam * 1.2);
    if (Soluble2 == kSoluble) Diam2 = Diam;
    NumCrystal = EdgeCubed;
    for (Crystal* c : {&Solid1, &Solid2}) {
        c->y = CrystalStartY;
        c->dissolved = 0;
        c->falling = false;
        c->dissolving = false;
    }
    DrawVessel();
}

void World::ResetSaturated() {
    Diam = DiamSet;
    solution.added = 0;
    solution.crystal.dissolved = 0;
    solution.crystal.falling = false;
    solution.stirred = 0;
    solution.crystal.y = CrystalStartY;
    lab.reset(*this);
    DrawVessel();
}
