// The experiment built alone, without any window: a World on the fake port
// runs a whole mixture and a whole saturated solution through its own rules,
// reports what happened, and fills its scene.
#include "model/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "model/measures.h"

namespace {

class WorldAlone : public ::testing::Test {
  protected:
    FakePlatform port;
    Random rnd{42};
    World w{port, rnd};

    void SetUp() override {
        port.now = 36000;
        port.sinceStart = 10;
        w.ApplyCalibration(std::string("32"));  // Edge 4: 64 particles a crystal
        w.Load();
    }
    /// One step of the animation, the clock 20 ms on.
    void Tick() {
        port.now += 0.02;
        port.sinceStart += 0.02;
        w.Tick();
    }
    template <class P>
    int TicksUntil(P done, int limit = 5000) {
        int k = 0;
        for (; !done() && k < limit; ++k) Tick();
        return k;
    }
    int Count(WorldEvent::Kind kind) const {
        return static_cast<int>(
            std::count_if(w.happened.begin(), w.happened.end(),
                          [kind](const WorldEvent& e) { return e.kind == kind; }));
    }
    /// The circles of the scene that show; each as the World has its
    /// particle shown.
    int Shown() const {
        int n = 0;
        for (int i : w.scene.circles.stacking()) {
            EXPECT_EQ(w.Shown[i], w.scene.circles[i].visible) << i;
            n += w.scene.circles[i].visible;
        }
        return n;
    }
};

TEST_F(WorldAlone, StartsWithAnEmptyVesselInItsPicture) {
    EXPECT_EQ(w.Chosen, Experiment::None);
    EXPECT_EQ(w.Edge, 4);
    EXPECT_EQ(w.solution.max, 5);
    EXPECT_EQ(w.solution.temperature, 20);
    EXPECT_EQ(Shown(), 0);
    // The picture is the box's size, its background the box's colour, with
    // the vessel drawn into it.
    const Image& img = w.scene.picture.image();
    ASSERT_GT(img.width(), 0);
    ASSERT_GT(img.height(), 0);
    EXPECT_EQ(img.pixel(0, 0) & 0xffffffu, rgb(255, 255, 200) & 0xffffffu);
    int other = 0;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4)
            other += (img.pixel(x, y) & 0xffffffu) != (rgb(255, 255, 200) & 0xffffffu);
    EXPECT_GT(other, 100);
    EXPECT_TRUE(w.happened.empty());
}

TEST_F(WorldAlone, AWholeMixtureDissolvesItsSolubleSolidAndSettlesTheOther) {
    w.ChooseSolid(3);
    w.SetSolubility(1, kSoluble);
    w.SetSolubility(2, kInsoluble);
    EXPECT_EQ(Shown(), 2 * 64);
    w.DropSolids();
    EXPECT_TRUE(w.Solid1.falling && w.Solid2.falling);
    EXPECT_TRUE(w.MixAdded);

    // Both land; the soluble one gives away every particle, the other stays.
    TicksUntil([&] { return !w.Solid1.falling && !w.Solid2.falling; });
    EXPECT_EQ(Count(WorldEvent::CrystalLanded), 2);
    TicksUntil([&] { return !w.Solid1.dissolving; });
    EXPECT_EQ(w.Solid1.dissolved, 64);
    EXPECT_EQ(Count(WorldEvent::ReleaseEnded), 1);
    EXPECT_TRUE(w.Solid2.dissolving);  // an insoluble crystal lies on the floor
    EXPECT_EQ(w.Solid2.dissolved, 0);
    MixtureReading r = ReadMixture(w);
    EXPECT_EQ(r.solid[0].dissolved, 64);
    EXPECT_EQ(r.solid[1].inCrystals, 64);
    EXPECT_TRUE(w.StirAllowed);

    // A stirring of five seconds throws both solids about; then the insoluble
    // particles sink to the bottom line and stay, the free ones keep moving.
    w.Stir();
    const int stirTicks = TicksUntil([&] { return w.StirState == kStirEnded; });
    EXPECT_GE(stirTicks, 250);
    EXPECT_LE(stirTicks, 252);
    EXPECT_EQ(w.LiquidB, 200);  // the liquid's colour back after its flicker
    r = ReadMixture(w);
    EXPECT_EQ(r.solid[0].dissolved, 64);
    // Out of the crystal: still sinking through the liquid, or settled.
    EXPECT_EQ(r.solid[1].stirred + r.solid[1].onFloor, 64);
    for (int k = 0; k < 400; ++k) Tick();
    EXPECT_EQ(ReadMixture(w).solid[1].onFloor, 64);
    const float bottom = w.LiquidTop() + w.LiquidHeight - w.StepFactor * w.Diam2;
    for (int i = 64; i < 128; ++i) {
        EXPECT_GE(w.particles.PosY[i], bottom) << i;
        EXPECT_EQ(w.scene.circles[i].top, w.particles.ScrTop[i]) << i;
    }
    const std::vector<float> before(w.particles.PosX, w.particles.PosX + 64);
    Tick();
    EXPECT_NE(std::vector<float>(w.particles.PosX, w.particles.PosX + 64), before);
    // Every particle's circle shows where the World put it, inside the vessel.
    EXPECT_EQ(Shown(), 2 * 64);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(w.scene.circles[i].left, w.particles.ScrLeft[i]) << i;
        EXPECT_GE(w.particles.PosY[i], w.LiquidTop()) << i;
        EXPECT_LE(w.particles.PosY[i], w.LiquidBottom(w.Diam1)) << i;
    }
}

TEST_F(WorldAlone, AWholeSaturatedSolutionStopsDissolvingAtItsLimit) {
    w.ChooseSalt(2);  // sodium chloride
    w.ShowTemperature();
    w.SetTemperature(35);
    EXPECT_EQ(Count(WorldEvent::ReadingsBegun), 1);
    EXPECT_EQ(Count(WorldEvent::TemperatureSet), 2);  // the choice's 20 degrees, then 35
    EXPECT_EQ(Shown(), 5 * kDSCrystalSize);

    // A crystal goes in whenever one may; the release stops at the limit.
    for (int k = 0; k < 5000 && w.solution.added < w.solution.max; ++k) {
        if (w.solution.addAllowed) w.AddSalt();
        Tick();
    }
    ASSERT_EQ(w.solution.added, w.solution.max);
    TicksUntil([&] { return !w.solution.crystal.falling && !w.solution.crystal.dissolving; });
    const SaturatedReading r = ReadSaturated(w);
    EXPECT_EQ(r.temperature, 35);
    EXPECT_EQ(r.added, 5);
    const float limit = 5 * kDSCrystalSize * w.solution.solubility;
    EXPECT_EQ(r.dissolved, static_cast<int>(limit) + 1);
    EXPECT_EQ(r.dissolved + r.undissolved, 5 * kDSCrystalSize);
    EXPECT_TRUE(r.saturated);
    EXPECT_FALSE(w.solution.addAllowed);  // every crystal is in
    EXPECT_EQ(Count(WorldEvent::CrystalLanded), 5);
    // Each crystal's release reported its end, as the measurements log it.
    int saturatedEnds = 0;
    for (const WorldEvent& e : w.happened)
        saturatedEnds += e.kind == WorldEvent::ReleaseEnded && e.saturated;
    EXPECT_EQ(saturatedEnds, 5);

    // The reset leaves the vessel alone and says the readings end.
    w.Reset();
    EXPECT_EQ(w.Chosen, Experiment::None);
    EXPECT_EQ(w.solution.temperature, 20);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Count(WorldEvent::ReadingsCleared), 1);
}

// Stirring redraws the liquid in its other colour every tick, mostly painted
// from the cycle of its two colours: a World whose every redraw is drawn in
// full gets the same picture, drawn part and seeds, on every screen.
TEST(WorldStirring, TheLiquidsRedrawsMatchFullDrawingsTickByTick) {
    struct Screen {
        float scale;
        double ratio;
    };
    for (const Screen s : {Screen{1, 1}, Screen{1.40625f, 1}, Screen{1.125f, 2}}) {
        SCOPED_TRACE(::testing::Message() << s.scale << "@" << s.ratio);
        struct Run {
            FakePlatform port;
            Random rnd{42};
            World w{port, rnd};
        };
        Run runs[2];
        for (Run& r : runs) {
            r.port.now = 36000;
            r.port.sinceStart = 10;
            r.w.ScaleFactor = s.scale;
            r.w.Rescale = s.scale != 1;
            r.w.scene.picture.setPixelRatio(s.ratio);
            r.w.ApplyCalibration(std::string("32"));
            r.w.Load();
            r.w.ChooseSolid(3);
            r.w.SetSolubility(1, kSoluble);
            r.w.DropSolids();
        }
        int replayed = 0;
        // Half a second dissolving, then the five seconds of stirring and its
        // end, and a few ticks after.
        for (int k = 0; k < 300; ++k) {
            if (k == 25)
                for (Run& r : runs) r.w.Stir();
            for (Run& r : runs) {
                r.port.now += 0.02;
                r.port.sinceStart += 0.02;
            }
            // A change of the first picture: its cycle is never followed.
            runs[0].w.scene.picture.paintRuns({});
            for (Run& r : runs) r.w.Tick();
            replayed += runs[1].w.liquidCycle.replayed();
            const World &full = runs[0].w, &w = runs[1].w;
            ASSERT_FALSE(full.liquidCycle.replayed());
            ASSERT_TRUE(full.scene.picture.image() == w.scene.picture.image()) << k;
            ASSERT_EQ(runs[0].w.scene.picture.takeDrawn(), runs[1].w.scene.picture.takeDrawn())
                << k;
            ASSERT_EQ(full.SeedXTw, w.SeedXTw);
            ASSERT_EQ(full.SeedY, w.SeedY);
            ASSERT_EQ(full.FillResult, w.FillResult);
            ASSERT_EQ(full.StirState, w.StirState);
        }
        EXPECT_EQ(runs[1].w.StirState, kStirEnded);
        EXPECT_GT(replayed, 200);
    }
}

}  // namespace
