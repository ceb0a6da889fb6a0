// The stopwatch panel: its controls, start/stop, the tick's display rule and
// "Tancar", driven by a fake monotonic clock.
#include <gtest/gtest.h>

#include <cmath>

#include "common/numbers.h"
#include "fake_platform.h"
#include "model/tulvenes.h"

namespace {

class StopwatchTest : public ::testing::Test {
  protected:
    FakePlatform port;
    Random rnd{1};
    Tulvenes core{port, rnd};

    void SetUp() override {
        if (!core.controls.has("picCrono")) {
            Control pic;
            pic.name = "picCrono";
            pic.kind = ControlKind::PictureBox;
            pic.visible = false;
            core.controls.add(pic);
        }
        if (!core.controls.has("lblCent")) core.CreateStopwatchControls();
        // A clock reading far from zero, as after a long session.
        port.sinceStart = 5000.0;
    }

    /// Runs the timer every `stepMs` milliseconds until `until` seconds after
    /// the start, the way the event loop would while the timer is enabled.
    void runUntil(double until, int stepMs = 100) {
        const long long untilMs = std::llround(until * 1000);
        while (tMs_ + stepMs <= untilMs) {
            tMs_ += stepMs;
            port.sinceStart = start_ + tMs_ / 1000.0;
            if (core.Crono.enabled) core.handle(FormEvent::Timer, "Crono");
        }
    }
    void start() {
        start_ = port.sinceStart;
        tMs_ = 0;
        core.onButton("cmdIniciCrono");
    }
    std::string min() { return core.ctl("lblMinuts").text; }
    std::string sec() { return core.ctl("lblSegons").text; }
    std::string cent() { return core.ctl("lblCent").text; }
    int centValue() { return std::stoi(cent()); }

    double start_ = 0;
    long long tMs_ = 0;
};

TEST_F(StopwatchTest, PanelControlsAsDesigned) {
    struct Row {
        const char* name;
        ControlKind kind;
        float left, top, width, height;
        const char* text;
    };
    const Row rows[] = {
        {"lblTempus", ControlKind::Label, 480, 0, 900, 225, "Tempus fugit"},
        {"cmdTancarCrono", ControlKind::Button, 2280, 0, 735, 255, "Tancar"},
        {"lblMinuts", ControlKind::Label, 240, 480, 570, 555, ""},
        {"lblSegons", ControlKind::Label, 960, 480, 570, 555, ""},
        {"lblCent", ControlKind::Label, 1680, 480, 570, 555, ""},
        {"cmdIniciCrono", ControlKind::Button, 2400, 960, 375, 375, "\u25B6\u25A0"},
        {"lblMinSeg", ControlKind::Label, 240, 1080, 1275, 195, " Minuts     Segons"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Control& c = core.ctl(r.name);
        EXPECT_EQ(c.container, "picCrono");
        EXPECT_EQ(c.kind, r.kind);
        EXPECT_EQ(c.left, r.left);
        EXPECT_EQ(c.top, r.top);
        EXPECT_EQ(c.width, r.width);
        EXPECT_EQ(c.height, r.height);
        EXPECT_EQ(c.text, r.text);
    }
    for (const char* n : {"lblMinuts", "lblSegons", "lblCent"}) {
        const Control& c = core.ctl(n);
        EXPECT_EQ(c.back, rgb(128, 255, 128));
        EXPECT_TRUE(c.border);
        EXPECT_EQ(c.align, Align::Right);
        EXPECT_EQ(c.fontSize, 18);
        EXPECT_EQ(c.font, "MS Sans Serif");
    }
    EXPECT_EQ(core.ctl("lblTempus").font, "Monotype Corsiva");
    EXPECT_TRUE(core.ctl("lblTempus").italic);
    EXPECT_EQ(core.ctl("lblTempus").fontSize, 9.75f);
    EXPECT_EQ(core.ctl("cmdTancarCrono").back, rgb(224, 224, 224));
    EXPECT_EQ(core.ctl("lblMinSeg").back, rgb(255, 255, 192));
    EXPECT_EQ(core.Crono.interval, 100);
    EXPECT_FALSE(core.Crono.enabled);
}

TEST_F(StopwatchTest, CronometreShowsThePanelOnly) {
    core.handle(FormEvent::Menu, "EinesCrono");
    EXPECT_TRUE(core.ctl("picCrono").visible);
    EXPECT_FALSE(core.Crono.enabled);
    EXPECT_EQ(cent(), "");
    core.handle(FormEvent::Menu, "EinesCrono");
    EXPECT_TRUE(core.ctl("picCrono").visible);
}

TEST_F(StopwatchTest, StartShowsZerosWithoutBlank) {
    core.handle(FormEvent::Menu, "EinesCrono");
    start();
    EXPECT_TRUE(core.Crono.enabled);
    EXPECT_EQ(min(), "0");
    EXPECT_EQ(sec(), "0");
    EXPECT_EQ(cent(), "0");
    EXPECT_EQ(core.world.stopwatch.hundredths, 1);
    EXPECT_EQ(core.world.stopwatch.ticks, 0);
    EXPECT_EQ(core.world.stopwatch.start, 5000.0f);
}

TEST_F(StopwatchTest, TheTickOnlyReadsTheClockAndTheNumbersShowItOnceShown) {
    core.handle(FormEvent::Menu, "EinesCrono");
    start();
    port.sinceStart = start_ + 1.25;
    core.world.stopwatch.Tick();
    EXPECT_EQ(cent(), "0");  // reported, not shown yet
    EXPECT_EQ(core.world.happened.size(), 1u);
    core.ShowWhatHappened();
    EXPECT_EQ(cent(), num::Str(core.world.stopwatch.hundredths));
    EXPECT_TRUE(core.world.happened.empty());
    // Closing is shown the same way.
    core.world.stopwatch.Close();
    EXPECT_NE(cent(), "0");
    core.ShowWhatHappened();
    EXPECT_EQ(cent(), "0");
}

TEST_F(StopwatchTest, AboutTwoPointThreeFiveSecondsThenStop) {
    core.handle(FormEvent::Menu, "EinesCrono");
    start();
    runUntil(0.9);
    EXPECT_EQ(sec(), "0");  // no second boundary yet
    runUntil(1.0);
    EXPECT_EQ(sec(), " 1");  // the first boundary changed it from "0"
    runUntil(2.35);
    core.onButton("cmdIniciCrono");
    EXPECT_FALSE(core.Crono.enabled);
    EXPECT_EQ(min(), "0");
    EXPECT_EQ(sec(), " 2");
    EXPECT_EQ(cent()[0], ' ');
    EXPECT_NEAR(centValue(), 30, 1);
    // Stopped: later ticks of a still running event loop change nothing.
    runUntil(4.0);
    EXPECT_EQ(sec(), " 2");
}

TEST_F(StopwatchTest, NewMinuteAndSecondZeroAppearTogether) {
    core.handle(FormEvent::Menu, "EinesCrono");
    start();
    runUntil(59.9);
    EXPECT_EQ(sec(), " 59");
    EXPECT_EQ(min(), " 0");  // recomputed while the seconds read 59
    EXPECT_NEAR(centValue(), 90, 1);
    runUntil(60.0);
    EXPECT_EQ(min(), " 1");
    EXPECT_EQ(sec(), " 0");
    EXPECT_LE(centValue(), 1);
    runUntil(61.25);
    EXPECT_EQ(min(), " 1");
    EXPECT_EQ(sec(), " 1");
    EXPECT_NEAR(centValue(), 20, 1);
}

TEST_F(StopwatchTest, StartsAgainFromZeroAfterAnHour) {
    core.handle(FormEvent::Menu, "EinesCrono");
    start();
    runUntil(3599.9);
    EXPECT_EQ(min(), " 59");
    EXPECT_EQ(sec(), " 59");
    runUntil(3600.0);
    EXPECT_EQ(min(), " 0");
    EXPECT_EQ(sec(), " 0");
    EXPECT_EQ(core.world.stopwatch.ticks, 0);
    EXPECT_EQ(core.world.stopwatch.start, core.world.stopwatch.now);
    // It carries on counting from the fresh start.
    runUntil(3602.5);
    EXPECT_EQ(min(), " 0");
    EXPECT_EQ(sec(), " 2");
    EXPECT_NEAR(centValue(), 50, 1);
}

TEST_F(StopwatchTest, LateTicksUpdateTheHundredthsEveryTime) {
    core.handle(FormEvent::Menu, "EinesCrono");
    start();
    runUntil(3.0, 350);  // a busy machine: ticks every 350 ms
    EXPECT_EQ(sec(), " 2");
    // The due time advanced by 0.1 per tick only, so it lags behind.
    EXPECT_LT(core.world.stopwatch.ticks, 1.0f);
    const std::string before = cent();
    runUntil(3.35, 350);
    EXPECT_NE(cent(), before);
}

TEST_F(StopwatchTest, StopThenStartBeginsFromZero) {
    core.handle(FormEvent::Menu, "EinesCrono");
    start();
    runUntil(5.5);
    core.onButton("cmdIniciCrono");
    EXPECT_EQ(sec(), " 5");
    port.sinceStart += 10;
    start();
    EXPECT_EQ(min(), "0");
    EXPECT_EQ(sec(), "0");
    EXPECT_EQ(cent(), "0");
    runUntil(1.2);
    EXPECT_EQ(sec(), " 1");
    EXPECT_NEAR(centValue(), 20, 1);
}

TEST_F(StopwatchTest, TancarWhileRunningStopsAndClears) {
    core.handle(FormEvent::Menu, "EinesCrono");
    start();
    runUntil(7.3);
    core.onButton("cmdTancarCrono");
    EXPECT_FALSE(core.Crono.enabled);
    EXPECT_FALSE(core.ctl("picCrono").visible);
    core.handle(FormEvent::Menu, "EinesCrono");
    EXPECT_TRUE(core.ctl("picCrono").visible);
    EXPECT_FALSE(core.Crono.enabled);
    EXPECT_EQ(min(), "0");
    EXPECT_EQ(sec(), "0");
    EXPECT_EQ(cent(), "0");
}

TEST_F(StopwatchTest, KeepsCountingWhereTheTimeOfDayWouldWrap) {
    // The time of day falls back to 0 at midnight; the monotonic clock the
    // stopwatch reads does not.
    port.now = 86399.0;
    core.handle(FormEvent::Menu, "EinesCrono");
    start();
    runUntil(0.5);
    port.now = 0.5;  // midnight passed
    runUntil(3.05);
    EXPECT_EQ(sec(), " 3");
    EXPECT_EQ(min(), "0");
}

}  // namespace
