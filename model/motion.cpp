// The particles' motion in this World: the liquid they move in, their
// velocities at the temperature of the moment, the stirring that throws them
// about, and their circles following each move.
#include <cmath>

#include "common/numbers.h"
#include "model/world.h"

using num::F;

// ---- Geometry shared by the motion routines ----------------------------------

float World::AxisX() const { return F(F(20.0 * MarginUnit) + Radius); }

float World::LiquidTop() const { return F(F(VesselTopY + double(HeadSpace)) + PerspY); }

float World::LiquidBottom(float d) const { return F(F(LiquidTop() + double(LiquidHeight)) - d); }

LiquidSpace World::Space() const {
    LiquidSpace s;
    s.axisX = AxisX();
    s.radius = Radius;
    s.margin = MarginUnit;
    s.top = LiquidTop();
    s.height = LiquidHeight;
    s.depth = VesselDepth;
    s.perspLen = PerspLen;
    s.perspAngle = PerspAngle;
    return s;
}

void World::Project(int16_t i, float q) { particles.Project(i, q, Space()); }

// ---- Speeds and velocities ---------------------------------------------------

void World::RandomVelocity(int16_t i) {
    particles.RandomVelocity(i, rnd, port.timeOfDay(), TempFactor, lab.speedScale(),
                             F(double(Diam) * StepFactor));
}

void World::AssignSpeeds(int16_t first, int16_t edge, int16_t count) {
    particles.FillSpeedTable();
    const int16_t layer = static_cast<int16_t>(edge * edge);
    const int16_t base = static_cast<int16_t>((first - 1) * count);
    for (int16_t a = 0; a < edge; ++a)
        for (int16_t b = 0; b < layer; ++b)
            RandomVelocity(static_cast<int16_t>(b + base + a * layer));
}

void World::ShuffleList(int16_t n) { particles.ShuffleList(n, rnd, port.timeOfDay()); }

// ---- Stirring ----------------------------------------------------------------

void World::ScatterParticles() {
    rnd.reseed(port.timeOfDay());
    const int16_t n = EdgeCubed;
    if (StirScatters(1)) ScatterRange(0, static_cast<int16_t>(n - 1));
    if (StirScatters(2)) ScatterRange(n, static_cast<int16_t>(2 * n - 1));
    if (solution.added > 0)
        ScatterRange(0, static_cast<int16_t>(kDSCrystalSize * solution.added - 1));
}

bool World::StirScatters(int16_t solid) const {
    // The mixture's slot ranges stay set after a reset (MixType is kept), so
    // during a saturated solution they would name circles of other crystals,
    // or none at all: they are passed over then.
    return solution.added <= 0 && (MixType == solid || BothAdded);
}

void World::ScatterRange(int16_t a, int16_t b) {
    const LiquidSpace space = Space();
    for (int16_t i = a; i <= b && i < kSlots; ++i) {
        if (i < 0 || !scene.circles.exists(i)) continue;
        particles.Scatter(i, Diam, rnd, space);
        Shape& s = scene.circles[i];
        s.left = particles.ScrLeft[i];
        s.top = particles.ScrTop[i];
    }
}

// ---- Motion ------------------------------------------------------------------

void World::MoveParticle(int16_t i, float d) {
    particles.Move(i, d, Space());
    PlaceCircle(i);
}

void World::PlaceCircle(int16_t i) {
    Shape& s = scene.circles[i];
    s.width = s.height = particles.ScrDiam[i];
    s.left = particles.ScrLeft[i];
    s.top = particles.ScrTop[i];
}
