// The animation tick: everything that moves moves here, in a fixed order.
#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "model/world.h"

using num::F;

void World::FreeParticleStep(const int16_t* released, const int16_t* moving, int16_t n, float d) {
    particles.Step(released, moving, n, d, rnd, port.timeOfDay(), Space());
    for (int16_t k = 0; k < n; ++k) PlaceCircle(moving[k]);
}

void World::SedimentStep(int16_t a, int16_t b, float d) {
    // Sinks half a diameter a tick down to the bottom line, where it stays.
    const float line = F(F(LiquidTop() + double(LiquidHeight)) - F(double(StepFactor) * d));
    for (int16_t i = a; i <= b && i < kSlots; ++i) {
        if (!(line > particles.PosY[i])) continue;
        particles.PosY[i] = F(particles.PosY[i] + d / 2.0);
        Project(i, d);
        if (!scene.circles.exists(i)) continue;
        Shape& s = scene.circles[i];
        s.left = particles.ScrLeft[i];
        s.top = particles.ScrTop[i];
    }
}

void World::Tick() {
    const int16_t n = NumCrystal;

    // Solid 1 of the mixture.
    if (Solid1.falling) Fall1();
    if (Solid1.dissolving) Dissolve1();
    if (Solid1.dissolved > 0 && !Solid1.falling)
        FreeParticleStep(Solid1.freed, Solid1.order, num::CInt(Solid1.dissolved), Diam1);
    if (StirState == kStirEnded && Solid1.dissolving && Solid1.y > CrystalStartY &&
        Soluble1 == kInsoluble)
        SedimentStep(0, static_cast<int16_t>(n - 1), Diam1);

    // Solid 2 of the mixture.
    if (Solid2.falling) Fall2();
    if (Solid2.dissolving) Dissolve2();
    if (Solid2.dissolved > 0 && !Solid2.falling)
        FreeParticleStep(Solid2.freed, Solid2.order, num::CInt(Solid2.dissolved), Diam2);
    if (StirState == kStirEnded && Solid2.dissolving && Solid2.y > CrystalStartY &&
        Soluble2 == kInsoluble)
        SedimentStep(n, static_cast<int16_t>(2 * n - 1), Diam2);

    // The saturated solution.
    if (solution.crystal.falling) FallDS(solution.added);
    if (solution.crystal.dissolving) DissolveDS(solution.added);
    // The solution follows its limit, before what is free moves.
    lab.step(*this);
    if (solution.crystal.dissolved > 0)
        FreeParticleStep(solution.crystal.freed, solution.crystal.freed,
                         num::CInt(solution.crystal.dissolved), Diam);
    // Only what the stirring threw about settles: a crystal added since then
    // lies whole on the floor.
    if (StirState == kStirEnded && solution.stirred > 0) lab.settle(*this);

    // Stirring: five seconds from its first tick, on the monotonic clock so
    // that a stirring across midnight still ends.
    if (StirState == kStirring) {
        if (StirStart == 0) {
            // 0 means "not started yet"; a first reading of exactly 0 (right
            // at program start) is kept as the smallest positive value so the
            // next tick does not take the start again.
            StirStart = F(port.elapsed());
            if (StirStart == 0) StirStart = std::numeric_limits<float>::denorm_min();
        }
        ScatterParticles();
        LiquidB = static_cast<int16_t>(LiquidB == 200 ? 150 : 200);
        if (F(F(port.elapsed()) - double(StirStart)) > 5) {
            StirState = kStirEnded;
            LiquidB = 200;
            // The next crystal may go in only once the last one has landed
            // and stopped releasing; otherwise the end of its release allows
            // it.
            if (solution.added < solution.max && !solution.crystal.falling &&
                !solution.crystal.dissolving)
                solution.addAllowed = true;
            solution.stirred = solution.added;
            if (solution.added > 0) {
                const int16_t dissolved = num::CInt(solution.crystal.dissolved);
                for (int16_t h = 0; h < dissolved; ++h) {
                    particles.Bound[h] = false;
                    solution.crystal.freed[h] = h;
                }
                // The others are the undissolved solid now. A release still
                // under way goes on from the lowest of them, as the settling
                // does; the order drawn at landing would free some particles
                // twice and leave others on the floor.
                for (int16_t h = dissolved; h < kDSCrystalSize * solution.added && h < kSlots;
                     ++h) {
                    particles.Bound[h] = true;
                    solution.crystal.order[h] = h;
                }
            }
        }
        RedrawLiquid();
    }
}

bool World::AtRest() const {
    // Each branch of Tick, in its order, that has something to do.
    for (const Crystal* c : {&Solid1, &Solid2})
        if (c->falling || c->dissolving || c->dissolved > 0) return false;
    const Crystal& ds = solution.crystal;
    if (ds.falling || ds.dissolving || ds.dissolved > 0) return false;
    // The saturated solution's own step keeps count of its ticks once salt is in.
    if (Chosen == Experiment::Saturated && solution.added > 0) return false;
    if (StirState == kStirring || (StirState == kStirEnded && solution.stirred > 0)) return false;
    return true;
}
