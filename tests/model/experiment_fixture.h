#pragma once
// A model at scale 1 with Edge 4 (64 particles per crystal), a fake port and a
// seeded random generator, for the tests of crystals, motion and experiments.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "fake_platform.h"
#include "model/tulvenes.h"
#include "rgb_only.h"

class ExperimentTest : public ::testing::Test {
  protected:
    FakePlatform port;
    Random rnd{42};
    std::unique_ptr<Tulvenes> owner = std::make_unique<Tulvenes>(port, rnd);
    Tulvenes& m = *owner;

    // Scale-1 geometry.
    static constexpr float kTop = 4900;    // liquid surface: VesselTopY + HeadSpace + PerspY
    static constexpr float kAxisX = 3200;  // 20 * MarginUnit + Radius
    static constexpr float kAxisZ = 3000;  // Radius
    static constexpr float kRadius = 3000;

    void SetUp() override {
        port.now = 36000;
        port.sinceStart = 10;
        m.world.ApplyCalibration(std::string("32"));  // Edge 4
        m.Load();
    }

    /// Runs n ticks.
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) m.tmrRellotge_Timer();
    }
    /// Ticks until the predicate holds (at most `limit`); returns the ticks run.
    template <class P>
    int TicksUntil(P done, int limit = 2000) {
        int k = 0;
        while (!done() && k < limit) {
            m.tmrRellotge_Timer();
            ++k;
        }
        return k;
    }
    /// The centre's distance from the vessel axis.
    double CentreRadius(int i, float d) const {
        const double x = m.world.particles.PosX[i] + d / 2.0 - kAxisX,
                     z = m.world.particles.PosZ[i] + d / 2.0 - kAxisZ;
        return std::hypot(x, z);
    }
};
