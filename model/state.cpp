// The two resets through which every rebuild of an experiment goes.
#include "common/numbers.h"
#include "model/tulvenes.h"

void Tulvenes::ResetMixture() {
    Diam = DiamSet;
    // An insoluble solid has larger particles than a soluble one.
    if (Soluble1 == kInsoluble) Diam1 = num::F(Diam * 1.2);
    if (Soluble1 == kSoluble) Diam1 = Diam;
    if (Soluble2 == kInsoluble) Diam2 = num::F(Diam * 1.2);
    if (Soluble2 == kSoluble) Diam2 = Diam;
    NumCrystal = EdgeCubed;
    Crystal1Y = CrystalStartY;
    Crystal2Y = CrystalStartY;
    Dissolved1 = 0;
    Dissolved2 = 0;
    Falling1 = false;
    Dissolving1 = false;
    Falling2 = false;
    Dissolving2 = false;
    DrawVessel();
}

void Tulvenes::ResetSaturated() {
    Diam = DiamSet;
    DSAdded = 0;
    DissolvedDS = 0;
    FallingDS = false;
    DSStirred = 0;
    Crystal1Y = CrystalStartY;
    DrawVessel();
}
