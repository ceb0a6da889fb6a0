// The calibration window on a fake clock: the count it reaches, the file it
// leaves, and the model program's reading of that file.
#include "launcher/calibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/calibrationfile.h"
#include "common/numbers.h"
#include "launcher_fixture.h"
#include "model/world.h"

namespace {

class CalibrationTest : public LauncherTest {
  protected:
    void SetUp() override { startAt(15360); }
    OptimBoles& optim() { return app->optimBoles; }
    /// The calibration file as the port keeps it; "<none>" when there is none.
    std::string file() const { return port.calibration.value_or("<none>"); }
};

// A machine that needs `perTick` seconds from one tick to the next.
auto steady(double perTick) {
    return [perTick](int16_t) { return perTick; };
}

TEST_F(CalibrationTest, LoadStartsTheFirstPeriodWithFiftyParticles) {
    OptimBoles& o = optim();
    EXPECT_TRUE(o.visible);
    EXPECT_EQ(o.caption, "Dravelo");
    EXPECT_EQ(o.TimeBudget, 0.07f);
    EXPECT_EQ(o.gas.NumParticles, 50);
    EXPECT_EQ(o.gas.Diam, 256);
    EXPECT_EQ(o.ctl("Caja").left, 360);
    EXPECT_EQ(o.ctl("Caja").top, 768);
    EXPECT_EQ(o.ctl("Caja").width, 8000);
    EXPECT_EQ(o.ctl("lblOptim").text, "Optimitzant el nombre de partícules  ");
    EXPECT_EQ(o.ctl("lblPunts").text, "\u25A0");
    EXPECT_EQ(o.ctl("lblPunts").left, o.ctl("lblOptim").left + o.ctl("lblOptim").width);
    EXPECT_EQ(o.ctl("lblPunts").top, 380);
    EXPECT_TRUE(o.tmrRelloOptim.enabled);
    EXPECT_EQ(o.tmrRelloOptim.interval, 50);
    // The circles are drawn in the colour of the box: the load is invisible.
    EXPECT_EQ(o.Cercle[0].fill, rgb(192, 255, 255));
    EXPECT_EQ(o.Cercle[49].width, 256);
    EXPECT_TRUE(o.Cercle[49].visible);
    EXPECT_FALSE(o.Cercle[50].visible);
}

TEST_F(CalibrationTest, TheFirstComparisonFallsOnTheEleventhTick) {
    OptimBoles& o = optim();
    for (int t = 1; t <= 10; ++t) {
        port.sinceStart += 0.05;
        o.tmrRelloOptim_Timer();
        ASSERT_EQ(o.gas.NumParticles, 50) << t;
    }
    port.sinceStart += 0.05;
    o.tmrRelloOptim_Timer();
    EXPECT_EQ(o.gas.NumParticles, 60);
    EXPECT_EQ(o.ctl("lblPunts").text, "\u25A0\u25A0");
    EXPECT_FLOAT_EQ(o.PeriodStart, 0.55f);
    EXPECT_EQ(o.TickCount, 1);
    EXPECT_TRUE(o.Cercle[59].visible);
    // Later comparisons come ten ticks after the one that added particles.
    for (int t = 1; t <= 9; ++t) {
        port.sinceStart += 0.05;
        o.tmrRelloOptim_Timer();
    }
    EXPECT_EQ(o.gas.NumParticles, 60);
    port.sinceStart += 0.05;
    o.tmrRelloOptim_Timer();
    EXPECT_EQ(o.gas.NumParticles, 70);
}

TEST_F(CalibrationTest, ASlowMachineWritesFifty) {
    calibrate(steady(0.08));
    EXPECT_EQ(optim().CalibratedCount, 50);
    EXPECT_EQ(file(), " .07\r\n 50\r\n");
    EXPECT_FALSE(optim().tmrRelloOptim.enabled);
    EXPECT_FALSE(optim().visible);
    EXPECT_TRUE(app->frmMenu.visible);
    // The tick that wrote the file still moved the gas and counted itself.
    EXPECT_EQ(optim().TickCount, 11);
}

TEST_F(CalibrationTest, AFastMachineWritesFourHundredAtTheTestAfterFourHundred) {
    const int ticks = calibrate(steady(0.05));
    EXPECT_EQ(optim().CalibratedCount, 400);
    EXPECT_EQ(optim().gas.NumParticles, 400);
    // 11 ticks for the first period, 10 for each of the 35 that follow.
    EXPECT_EQ(ticks, 11 + 35 * 10);
    const unsigned char expected[] = {0x20, 0x2E, 0x30, 0x37, 0x0D, 0x0A,
                                      0x20, 0x34, 0x30, 0x30, 0x0D, 0x0A};
    EXPECT_EQ(file(), std::string(reinterpret_cast<const char*>(expected), sizeof expected));
    // One mark at the start and one for each step of ten.
    std::string marks;
    for (int i = 0; i < 36; ++i) marks += "\u25A0";
    EXPECT_EQ(optim().ctl("lblPunts").text, marks);
}

TEST_F(CalibrationTest, TheCountStopsWhereTheMachineFallsBehind) {
    // Ten ticks of n particles take 0.453 + n / 1000 s: within 0.7 s up to 240.
    calibrate([](int16_t n) { return 0.0453 + n * 0.0001; });
    EXPECT_EQ(optim().CalibratedCount, 250);
}

TEST_F(CalibrationTest, TenTicksOfExactlyTheBudgetStillPass) {
    // 60 particles take exactly 0.07 s a tick, 70 take longer.
    calibrate([](int16_t n) { return n == 50 ? 0.05 : n == 60 ? 0.07 : 0.0701; });
    EXPECT_EQ(optim().CalibratedCount, 70);
}

TEST_F(CalibrationTest, APeriodAcrossMidnightIsMeasuredLikeAnyOther) {
    // The time of day wraps to 0 during the first period; the elapsed time
    // does not, so a slow machine still stops at 50 (a time-of-day
    // difference would be negative and pass every test).
    port.now = 86399.9;
    optim().Form_Load();  // loaded a moment before midnight
    const int ticks = calibrate([this](int16_t) {
        port.now = std::fmod(port.now + 0.08, 86400.0);
        return 0.08;
    });
    EXPECT_LT(port.now, 1.0);
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(optim().CalibratedCount, 50);
    EXPECT_EQ(file(), " .07\r\n 50\r\n");
}

TEST_F(CalibrationTest, AnExistingFileIsReplaced) {
    port.calibration = "0.5\r\n 3999\r\n and more from an old run\r\n";
    calibrate(steady(0.1));
    EXPECT_EQ(file(), " .07\r\n 50\r\n");
}

TEST_F(CalibrationTest, TheModelProgramReadsBackEveryCountTheLauncherWrites) {
    // Edge and NumBudget the model program takes from each count.
    auto expected = [](int count, int16_t& edge, int16_t& budget) {
        if (count <= 90)
            edge = 4, budget = static_cast<int16_t>(2 * count);
        else if (count <= 160)
            edge = 5, budget = static_cast<int16_t>(2 * count);
        else
            edge = 5, budget = 250;
    };
    OptimBoles& o = optim();
    for (int count = 50; count <= 400; count += 10) {
        SCOPED_TRACE(count);
        // A period of `count` particles that overran the budget (400 stops
        // whatever the time).
        o.tmrRelloOptim.enabled = true;
        o.gas.NumParticles = static_cast<int16_t>(count);
        o.TickCount = 10;
        port.sinceStart = o.PeriodStart + (count == 400 ? 0.5 : 0.75);
        o.tmrRelloOptim_Timer();
        ASSERT_FALSE(o.tmrRelloOptim.enabled);
        ASSERT_EQ(o.CalibratedCount, count);
        const auto field = CalibrationFile::secondField(file());
        ASSERT_TRUE(field.has_value());
        EXPECT_EQ(*field, std::to_string(count));

        FakePlatform modelPort;
        Random modelRnd;
        World model(modelPort, modelRnd);
        model.ApplyCalibration(field);
        int16_t edge = 0, budget = 0;
        expected(count, edge, budget);
        EXPECT_EQ(model.Edge, edge);
        EXPECT_EQ(model.NumBudget, budget);
    }
}

TEST_F(LauncherTest, TheStartUpWindowChoosesTheFactorFromItsSize) {
    struct Case {
        float width, height;
        float factor;
        int16_t rescale;
    } cases[] = {{15360, 11520, 1, 0}, {17280, 12960, 1.125f, -1},   {12000, 9000, 0.78125f, -1},
                 {20490, 11520, 1, 0}, {28800, 16200, 1.40625f, -1}, {19200, 15360, 1.25f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        app = std::make_unique<Velkano>(port);
        ControlPantalla& cp = app->controlPantalla;
        app->Start();
        EXPECT_TRUE(cp.visible);
        EXPECT_TRUE(cp.maximized);
        EXPECT_EQ(cp.back, rgb(192, 192, 255));
        EXPECT_FALSE(cp.ctl("Label1").visible);
        EXPECT_FALSE(cp.ctl("Label2").visible);
        EXPECT_TRUE(cp.Timer1.enabled);
        EXPECT_EQ(cp.Timer1.interval, 1);
        EXPECT_FALSE(app->optimBoles.visible);
        cp.outerWidth = c.width;
        cp.outerHeight = c.height;
        cp.Timer1_Timer();
        EXPECT_EQ(app->ScaleFactor, c.factor);
        EXPECT_EQ(app->Rescale, c.rescale);
        EXPECT_FALSE(cp.Timer1.enabled);
        EXPECT_TRUE(cp.closed);
        EXPECT_FALSE(cp.visible);
        EXPECT_TRUE(app->optimBoles.visible);
        EXPECT_EQ(app->optimBoles.gas.NumParticles, 50);
        // The calibration gas does not follow the screen.
        EXPECT_EQ(app->optimBoles.gas.Diam, 256);
    }
}

}  // namespace

TEST_F(LauncherTest, AKeptCountGoesStraightToTheMenuAndCanBeMeasuredAgain) {
    port.keepsCount = true;
    port.calibration = " .07\r\n 230\r\n";
    startAt(15360);
    EXPECT_FALSE(app->optimBoles.visible);
    EXPECT_FALSE(app->optimBoles.tmrRelloOptim.enabled);
    ASSERT_TRUE(app->frmMenu.visible);
    EXPECT_EQ(port.calibrationWrites, 0);
    MenuItem* again = findMenuItem(app->frmMenu.menus, "OpcionsMesura");
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->visible);
    // Measured again: the measuring window from its start, then the menu.
    app->frmMenu.onMenu("OpcionsMesura");
    EXPECT_FALSE(app->frmMenu.visible);
    ASSERT_TRUE(app->optimBoles.visible);
    EXPECT_EQ(app->optimBoles.gas.NumParticles, 50);
    calibrate([](int) { return 1.0; });  // a slow machine: 50 at the first test
    EXPECT_TRUE(app->frmMenu.visible);
    EXPECT_FALSE(app->optimBoles.visible);
    EXPECT_EQ(port.calibration, std::optional<std::string>(" .07\r\n 50\r\n"));
}
