// The falling and release steps of the crystals: each tick a falling crystal
// moves one step toward the floor; once it lies there a soluble crystal gives
// away one particle per tick in a random order fixed at landing.
//
// The three kinds of crystal (mixture solid 1, mixture solid 2, the newest
// crystal of the saturated solution) are each a Crystal that shares one fall
// step and one release step; a CrystalKind says where they differ.
#include <algorithm>

#include "common/numbers.h"
#include "model/world.h"

using num::F;

CrystalKind World::MixKind(int16_t solid) {
    const bool one = solid == 1;
    CrystalKind c;
    c.lattice = Crystals[one ? 1 : 2].get();
    c.first = one ? 0 : NumCrystal;
    c.edge = Edge;
    c.count = NumCrystal;
    c.number = solid;
    c.x = one ? &Crystal1X : &Crystal2X;
    c.diam = one ? Diam1 : Diam2;
    c.other = one ? &Solid2 : &Solid1;
    c.orderBase = 0;
    c.shuffleBase = one ? 0 : NumCrystal;
    c.outBase = 0;
    return c;
}

CrystalKind World::DSKind(int16_t n) {
    CrystalKind c;
    c.lattice = n >= 1 && n <= 10 ? Crystals[n - 1].get() : nullptr;
    c.first = static_cast<int16_t>(kDSCrystalSize * (n - 1));
    c.edge = kDSCrystalEdge;
    c.count = kDSCrystalSize;
    c.number = n;
    c.x = nullptr;  // the row of crystals keeps the places it was made at
    c.diam = Diam;
    c.other = nullptr;  // the tick interval is left alone
    c.orderBase = c.first;
    c.shuffleBase = 0;
    c.outBase = c.first;
    c.backToTray = true;
    return c;
}

float World::FloorLevel() const {
    const float liquidBottom = F(F(F(VesselTopY + double(HeadSpace)) + LiquidHeight) + PerspY);
    return F(liquidBottom - F(double(StepFactor) * Diam));
}

float World::SurfaceLevel() const {
    return F(F(F(VesselTopY + double(HeadSpace)) + PerspY) - F(double(StepFactor) * Diam));
}

void World::FallStep(Crystal& crystal, const CrystalKind& c) {
    float& y = crystal.y;
    const int16_t last = static_cast<int16_t>(std::min<int>(c.first + c.count, kSlots) - 1);
    if (FloorLevel() > y) {
        for (int16_t i = c.first; i <= last; ++i) ShowParticle(i, false);
        // Two diameters a tick through the air, one through the liquid.
        const bool inAir = SurfaceLevel() > y;
        y = F(y + (inAir ? 2.0 * Diam : double(Diam)));
        if (!c.lattice) return;
        if (c.x) c.lattice->XB(*c.x);
        c.lattice->YB(y);
        if (c.x) c.lattice->ZB(CrystalZ);
        // The falling crystal is drawn 5 % more compact than on the tray.
        c.lattice->Vibracio_Boles(*this, F(c.diam * 1.9 / 2.0), c.first, c.edge, c.edge, c.edge);
        return;
    }

    // Landed: the crystal stays where the last step left it, at most one step
    // past the floor level.
    crystal.falling = false;
    crystal.dissolving = true;
    // A mixture crystal lying releasing slows the tick, unless the other one
    // already does.
    const bool slow = c.other && !c.other->dissolving;
    if (c.backToTray) y = CrystalStartY;
    for (int16_t i = 0; i < c.count; ++i)
        particles.ShuffleIn[i] = static_cast<int16_t>(i + c.shuffleBase);
    ShuffleList(c.count);
    for (int16_t i = 0; i < c.count; ++i)
        crystal.order[c.orderBase + i] = static_cast<int16_t>(particles.ShuffleOut[i] + c.outBase);
    // Every particle gets its velocity now, while still in the crystal.
    AssignSpeeds(c.number, c.edge, c.count);
    // Something lies in the liquid to be stirred.
    StirAllowed = true;
    happened.push_back({WorldEvent::CrystalLanded, c.number, slow});
}

bool Crystal::ReleaseOne(float limit, bool* bound) {
    if (dissolved >= limit) return false;
    const int16_t k = num::CInt(dissolved);
    const int16_t p = order[k];
    bound[p] = false;
    freed[k] = p;
    dissolved = F(dissolved + 1.0);
    return true;
}

void World::Fall1() { FallStep(Solid1, MixKind(1)); }

void World::Fall2() { FallStep(Solid2, MixKind(2)); }

void World::FallDS(int16_t n) { FallStep(solution.crystal, DSKind(n)); }

void World::Dissolve1() {
    // An insoluble crystal stays whole on the floor, and so "dissolving".
    if (Soluble1 != kSoluble) return;
    if (!Solid1.ReleaseOne(NumCrystal, particles.Bound)) {
        Solid1.dissolving = false;
        happened.push_back({WorldEvent::ReleaseEnded, 1});
    }
}

void World::Dissolve2() {
    if (Soluble2 != kSoluble) return;
    if (!Solid2.ReleaseOne(NumCrystal, particles.Bound)) {
        Solid2.dissolving = false;
        happened.push_back({WorldEvent::ReleaseEnded, 2});
    }
}

void World::DissolveDS(int16_t n) {
    // A falling crystal's release order is written only when it lands.
    if (solution.crystal.falling) return;
    // Release stops when every particle added so far is out, or when the
    // solution is saturated; every salt offered is soluble.
    const float limit = lab.limit(*this);
    const float added = static_cast<float>(kDSCrystalSize * n);
    if (!solution.crystal.ReleaseOne(std::min(added, limit), particles.Bound)) {
        solution.crystal.dissolving = false;
        // Another crystal may go in, unless every one is in.
        if (n < solution.max) solution.addAllowed = true;
        happened.push_back({WorldEvent::ReleaseEnded, n, false, true});
    }
}
