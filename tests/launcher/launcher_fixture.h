#pragma once
// Shared pieces of the launcher's tests: the whole launcher on a fake port.
#include <gtest/gtest.h>

#include <memory>

#include "fake_platform.h"
#include "launcher/velkano.h"

/// The launcher on a fake port, which keeps the calibration file.
class LauncherTest : public ::testing::Test {
  protected:
    FakePlatform port;
    std::unique_ptr<Velkano> app = std::make_unique<Velkano>(port);

    /// Runs the start-up tick for a window `widthTwips` wide; the calibration
    /// window is then loaded and measuring.
    void startAt(float widthTwips) {
        app->Start();
        app->controlPantalla.outerWidth = widthTwips;
        app->controlPantalla.outerHeight = widthTwips * 0.75f;  // a 4:3 screen
        app->controlPantalla.Timer1_Timer();
    }

    /// Runs the calibration to its end; each tick of `n` particles takes
    /// `tick(n)` seconds on the monotonic clock. Returns the ticks run.
    template <class Tick>
    int calibrate(Tick tick, int limit = 2000) {
        OptimBoles& o = app->optimBoles;
        int ticks = 0;
        while (o.tmrRelloOptim.enabled && ticks < limit) {
            port.sinceStart += tick(o.gas.NumParticles);
            o.tmrRelloOptim_Timer();
            ++ticks;
        }
        return ticks;
    }
};
