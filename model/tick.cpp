// The animation tick: everything that moves moves here, in a fixed order.
#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "model/tulvenes.h"

using num::F;

void Tulvenes::FreeParticleStep(const int16_t* released, const int16_t* moving, int16_t n,
                                float d) {
    // Collisions among the particles are not worked out one by one: every
    // particle of the group takes the velocity of a randomly chosen one.
    for (Cur = 0; Cur < n; ++Cur) ShuffleIn[Cur] = released[Cur];
    ShuffleList(n);
    for (Cur = 0; Cur < n; ++Cur) {
        const int16_t p = moving[Cur];
        SaveVX[p] = VelX[p];
        SaveVY[p] = VelY[p];
        SaveVZ[p] = VelZ[p];
    }
    for (Cur = 0; Cur < n; ++Cur) {
        const int16_t p = moving[Cur];
        const int16_t from = ShuffleOut[Cur];
        VelX[p] = SaveVX[from];
        VelY[p] = SaveVY[from];
        VelZ[p] = SaveVZ[from];
        MoveParticle(p, d);
    }
}

void Tulvenes::SedimentStep(int16_t a, int16_t b, float d) {
    // Sinks half a diameter a tick down to the bottom line, where it stays.
    const float line = F(F(LiquidTop() + double(LiquidHeight)) - F(double(StepFactor) * d));
    for (Cur = a; Cur <= b && Cur < kSlots; ++Cur) {
        if (!(line > PosY[Cur])) continue;
        PosY[Cur] = F(PosY[Cur] + d / 2.0);
        Project(Cur, d);
        if (!scene.circles.exists(Cur)) continue;
        Shape& s = scene.circles[Cur];
        s.left = ScrLeft[Cur];
        s.top = ScrTop[Cur];
    }
}

void Tulvenes::tmrRellotge_Timer() {
    const int16_t n = NumCrystal;

    // Solid 1 of the mixture.
    if (Falling1) Fall1();
    if (Dissolving1) Dissolve1();
    if (Dissolved1 > 0 && !Falling1) FreeParticleStep(Free1, Order1, num::CInt(Dissolved1), Diam1);
    if (StirState == kStirEnded && Dissolving1 && Crystal1Y > CrystalStartY &&
        Soluble1 == kInsoluble)
        SedimentStep(0, static_cast<int16_t>(n - 1), Diam1);

    // Solid 2 of the mixture.
    if (Falling2) Fall2();
    if (Dissolving2) Dissolve2();
    if (Dissolved2 > 0 && !Falling2) FreeParticleStep(Free2, Order2, num::CInt(Dissolved2), Diam2);
    if (StirState == kStirEnded && Dissolving2 && Crystal2Y > CrystalStartY &&
        Soluble2 == kInsoluble)
        SedimentStep(n, static_cast<int16_t>(2 * n - 1), Diam2);

    // The saturated solution.
    if (FallingDS) FallDS(DSAdded);
    if (DissolvingDS) DissolveDS(DSAdded);
    if (DissolvedDS > 0) FreeParticleStep(Order2, Order2, num::CInt(DissolvedDS), Diam);
    // Only what the stirring threw about settles: a crystal added since then
    // lies whole on the floor.
    if (StirState == kStirEnded && DSStirred > 0)
        SedimentStep(num::CInt(DissolvedDS), static_cast<int16_t>(kDSCrystalSize * DSStirred - 1),
                     Diam);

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
            if (DSAdded < DSMax && !FallingDS && !DissolvingDS) DSAddAllowed = true;
            DSStirred = DSAdded;
            if (DSAdded > 0) {
                const int16_t dissolved = num::CInt(DissolvedDS);
                for (int16_t h = 0; h < dissolved; ++h) {
                    Bound[h] = false;
                    Order2[h] = h;
                }
                // The others are the undissolved solid now. A release still
                // under way goes on from the lowest of them, as the settling
                // does; the order drawn at landing would free some particles
                // twice and leave others on the floor.
                for (int16_t h = dissolved; h < kDSCrystalSize * DSAdded && h < kSlots; ++h) {
                    Bound[h] = true;
                    Order1[h] = h;
                }
            }
        }
        RedrawLiquid();
    }
    ShowWhatHappened();
}

void Tulvenes::ShowWhatHappened() {
    for (const WorldEvent& e : happened) {
        switch (e.kind) {
            case WorldEvent::CrystalLanded:
                if (e.slowTick) tmrRellotge.interval = kSlowTick;
                break;
            case WorldEvent::ReleaseEnded:
                if (!e.saturated)
                    tmrRellotge.interval = kFastTick;
                else  // what this crystal changed goes into the measurements' log
                    measureLog.record(port.elapsed(), ReadSaturated(*this));
                break;
            case WorldEvent::StopwatchZeroed:
                ShowCronoZero();
                break;
            case WorldEvent::HundredthsRead:
                ctl(ControlId::lblCent).text = num::Str(CronoCent);
                break;
            case WorldEvent::SecondsRead:
                ctl(ControlId::lblSegons).text = num::Str(CronoSec);
                break;
            case WorldEvent::MinutesRead:
                ctl(ControlId::lblMinuts).text = num::Str(CronoMin);
                break;
            case WorldEvent::TemperatureSet:
                ShowSolubilities();
                break;
        }
    }
    happened.clear();
    ShowChoices();
}
