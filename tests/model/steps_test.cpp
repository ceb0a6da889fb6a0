// Falling crystals, their landing and the release of their particles.
#include <algorithm>
#include <numeric>
#include <vector>

#include "common/numbers.h"
#include "experiment_fixture.h"

namespace {

class StepsTest : public ExperimentTest {
  protected:
    // Levels at scale 1 with Diam 64 (the steps use Diam for every solid).
    static constexpr float kFloor = 2000 + 2000 + 4000 + 900 - 64;  // 8836
    static constexpr float kSurface = 2000 + 2000 + 900 - 64;       // 4836

    /// Chooses the solids (1, 2 or 3 for both) with their solubility codes
    /// and adds them.
    void Add(int type, int16_t soluble1, int16_t soluble2) {
        if (type == 1) m.world.ChooseSolid(1);
        if (type == 2) m.world.ChooseSolid(2);
        if (type == 3) m.world.ChooseSolid(3);
        if (soluble1 == 2) m.world.SetSolubility(1, kSoluble);
        if (soluble2 == 2) m.world.SetSolubility(2, kSoluble);
        m.world.DropSolids();
    }
    /// The heights of a crystal dropped from CrystalStartY, tick by tick,
    /// up to the height it lands at.
    static std::vector<float> ExpectedFall(float start) {
        std::vector<float> ys{start};
        float y = start;
        while (kFloor > y) {
            y = num::F(y + (kSurface > y ? 128.0 : 64.0));
            ys.push_back(y);
        }
        return ys;
    }
};

TEST_F(StepsTest, CrystalFallsFastThroughTheAirAndSlowerThroughTheLiquid) {
    Add(1, 2, 0);
    const std::vector<float> ys = ExpectedFall(m.world.CrystalStartY);
    ASSERT_GT(ys.size(), 10u);
    for (size_t t = 1; t < ys.size(); ++t) {
        SCOPED_TRACE(t);
        m.tmrRellotge_Timer();
        ASSERT_TRUE(m.world.Solid1.falling);
        EXPECT_EQ(m.world.Solid1.y, ys[t]);
        EXPECT_EQ(m.world.Crystals[1]->YB(), ys[t]);
        // Drawn 5 % more compact than on the tray.
        EXPECT_NEAR(m.world.particles.PosX[3] - m.world.particles.PosX[0], 3 * 0.95f * 0.95f * 64,
                    1e-3);
        EXPECT_EQ(m.tmrRellotge.interval, 20);
    }
    EXPECT_FALSE(m.menu("AccionsAgitar").enabled);
    // The landing tick: the crystal stays where it is and gives away its
    // first particle at once.
    m.tmrRellotge_Timer();
    EXPECT_FALSE(m.world.Solid1.falling);
    EXPECT_TRUE(m.world.Solid1.dissolving);
    EXPECT_EQ(m.world.Solid1.y, ys.back());
    EXPECT_EQ(m.tmrRellotge.interval, 40);
    EXPECT_TRUE(m.menu("AccionsAgitar").enabled);
    EXPECT_EQ(m.world.Solid1.dissolved, 1);
    EXPECT_EQ(m.world.Solid1.freed[0], m.world.Solid1.order[0]);
    EXPECT_FALSE(m.world.particles.Bound[m.world.Solid1.order[0]]);
    std::vector<int16_t> order(m.world.Solid1.order, m.world.Solid1.order + 64);
    std::sort(order.begin(), order.end());
    std::vector<int16_t> everySlot(64);
    std::iota(everySlot.begin(), everySlot.end(), int16_t(0));
    EXPECT_EQ(order, everySlot);
    // Every particle got its velocity at landing.
    for (int i = 0; i < 64; ++i)
        ASSERT_NE(m.world.particles.VelX[i] * m.world.particles.VelX[i] +
                      m.world.particles.VelY[i] * m.world.particles.VelY[i],
                  0)
            << i;

    // One per tick, in the order fixed at landing; the last 63 ticks later.
    for (int k = 1; k < 64; ++k) {
        m.tmrRellotge_Timer();
        ASSERT_EQ(m.world.Solid1.dissolved, k + 1);
        ASSERT_EQ(m.world.Solid1.freed[k], m.world.Solid1.order[k]);
        ASSERT_FALSE(m.world.particles.Bound[m.world.Solid1.order[k]]);
        ASSERT_TRUE(m.world.Solid1.dissolving);
    }
    EXPECT_EQ(m.tmrRellotge.interval, 40);
    m.tmrRellotge_Timer();
    EXPECT_FALSE(m.world.Solid1.dissolving);
    EXPECT_EQ(m.world.Solid1.dissolved, 64);
    EXPECT_EQ(m.tmrRellotge.interval, 20);
}

TEST_F(StepsTest, InsolubleCrystalLandsAndStaysWhole) {
    Add(1, 0, 0);
    const int fall = static_cast<int>(ExpectedFall(m.world.CrystalStartY).size());
    Ticks(fall + 200);
    EXPECT_TRUE(m.world.Solid1.dissolving);
    EXPECT_EQ(m.world.Solid1.dissolved, 0);
    EXPECT_EQ(m.tmrRellotge.interval, 40);
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(m.world.particles.Bound[i]) << i;
    // Its particles are 1.2 times larger but it fell by Diam steps all the same.
    EXPECT_FLOAT_EQ(m.world.scene.circles[0].width, 76.8f);
    EXPECT_EQ(m.world.Solid1.y, ExpectedFall(m.world.CrystalStartY).back());
}

TEST_F(StepsTest, BothSolidsLandOnTheSameTickAndFinishTogether) {
    Add(3, 2, 2);
    const int fall = static_cast<int>(ExpectedFall(m.world.CrystalStartY).size()) - 1;
    Ticks(fall);
    EXPECT_TRUE(m.world.Solid1.falling);
    EXPECT_TRUE(m.world.Solid2.falling);
    m.tmrRellotge_Timer();
    EXPECT_TRUE(m.world.Solid1.dissolving);
    EXPECT_TRUE(m.world.Solid2.dissolving);
    EXPECT_EQ(m.world.Solid1.y, m.world.Solid2.y);
    EXPECT_EQ(m.tmrRellotge.interval, 40);
    EXPECT_EQ(m.world.Solid2.dissolved, 1);
    for (int k = 0; k < 64; ++k) ASSERT_GE(m.world.Solid2.order[k], 64) << k;
    Ticks(63);
    EXPECT_TRUE(m.world.Solid1.dissolving);
    EXPECT_TRUE(m.world.Solid2.dissolving);
    m.tmrRellotge_Timer();
    EXPECT_FALSE(m.world.Solid1.dissolving);
    EXPECT_FALSE(m.world.Solid2.dissolving);
    EXPECT_EQ(m.tmrRellotge.interval, 20);
    // Each solid records its own released particles.
    for (int k = 0; k < 64; ++k) {
        ASSERT_EQ(m.world.Solid1.freed[k], m.world.Solid1.order[k]) << k;
        ASSERT_EQ(m.world.Solid2.freed[k], m.world.Solid2.order[k]) << k;
        ASSERT_FALSE(m.world.particles.Bound[m.world.Solid2.order[k]]) << k;
    }
}

TEST_F(StepsTest, LandingSlowsTheTickOnlyWhenTheOtherSolidIsNotReleasing) {
    struct Case {
        int solid;
        bool otherReleasing;
        int interval;
    };
    const Case cases[] = {{1, false, 40}, {1, true, 20}, {2, false, 40}, {2, true, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solid * 10 + c.otherReleasing);
        m.world.ChooseSolid(3);
        m.tmrRellotge.interval = 20;
        (c.solid == 1 ? m.world.Solid1.falling : m.world.Solid2.falling) = true;
        (c.solid == 1 ? m.world.Solid2.dissolving : m.world.Solid1.dissolving) = c.otherReleasing;
        (c.solid == 1 ? m.world.Solid1.y : m.world.Solid2.y) = kFloor;
        c.solid == 1 ? m.world.Fall1() : m.world.Fall2();
        m.ShowWhatHappened();
        EXPECT_TRUE(c.solid == 1 ? m.world.Solid1.dissolving : m.world.Solid2.dissolving);
        EXPECT_EQ(m.tmrRellotge.interval, c.interval);
        m.world.Solid1.dissolving = m.world.Solid2.dissolving = false;
    }
}

TEST_F(StepsTest, ALandingIsReportedAndTheTickShowsItInTheMenu) {
    Add(1, 2, 0);
    ASSERT_FALSE(m.menu("AccionsAgitar").enabled);
    m.world.Solid1.y = kFloor;
    m.world.Fall1();
    // The step only tells what happened; the menu is the window's to change.
    ASSERT_EQ(m.world.happened.size(), 1u);
    EXPECT_EQ(m.world.happened[0].kind, WorldEvent::CrystalLanded);
    EXPECT_FALSE(m.menu("AccionsAgitar").enabled);
    m.ShowWhatHappened();
    EXPECT_TRUE(m.menu("AccionsAgitar").enabled);
    EXPECT_TRUE(m.world.happened.empty());
}

TEST_F(StepsTest, SaturatedCrystalLandsWithItsOwnOrderAndSpeedsAndReleasesAtOnce) {
    // Potassium nitrate at 70: no crystal of the first two meets the limit.
    m.world.ChooseSalt(3);
    m.world.ShowTemperature();
    m.SetScrollTemp(70);
    for (int16_t n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(m.menu("DSAfegir").enabled);
        m.world.AddSalt();
        ASSERT_EQ(m.world.solution.added, n);
        const int first = kDSCrystalSize * (n - 1);
        const std::vector<float> ys = ExpectedFall(m.world.CrystalStartY);
        for (size_t t = 1; t < ys.size(); ++t) {
            m.tmrRellotge_Timer();
            ASSERT_TRUE(m.world.solution.crystal.falling) << t;
            ASSERT_EQ(m.world.solution.crystal.y, ys[t]) << t;
            ASSERT_EQ(m.world.Crystals[n - 1]->YB(), ys[t]) << t;
        }
        const std::vector<float> waitingVx(m.world.particles.VelX + kDSCrystalSize * n,
                                           m.world.particles.VelX + kSlots);
        const float released = m.world.solution.crystal.dissolved;
        m.tmrRellotge_Timer();  // the landing tick
        EXPECT_FALSE(m.world.solution.crystal.falling);
        EXPECT_TRUE(m.world.solution.crystal.dissolving);
        EXPECT_EQ(m.world.Crystals[n - 1]->YB(), ys.back());
        EXPECT_EQ(m.world.solution.crystal.y, m.world.CrystalStartY);  // ready for the next crystal
        EXPECT_EQ(m.tmrRellotge.interval, 20);
        EXPECT_TRUE(m.menu("AccionsAgitar").enabled);
        // This crystal's slots, and only they, in a fresh order with speeds.
        std::vector<int16_t> order(m.world.solution.crystal.order + first,
                                   m.world.solution.crystal.order + first + kDSCrystalSize),
            own(kDSCrystalSize);
        std::sort(order.begin(), order.end());
        std::iota(own.begin(), own.end(), static_cast<int16_t>(first));
        EXPECT_EQ(order, own);
        for (int i = first; i < first + kDSCrystalSize; ++i)
            ASSERT_NE(m.world.particles.VelX[i] * m.world.particles.VelX[i] +
                          m.world.particles.VelY[i] * m.world.particles.VelY[i],
                      0)
                << i;
        EXPECT_EQ(std::vector<float>(m.world.particles.VelX + kDSCrystalSize * n,
                                     m.world.particles.VelX + kSlots),
                  waitingVx);
        // The first particle leaves on the landing tick.
        EXPECT_EQ(m.world.solution.crystal.dissolved, released + 1);
        const int16_t p = m.world.solution.crystal.order[first];
        EXPECT_EQ(m.world.solution.crystal.freed[first], p);
        EXPECT_FALSE(m.world.particles.Bound[p]);
        TicksUntil([&] { return !m.world.solution.crystal.dissolving; });
        ASSERT_EQ(m.world.solution.crystal.dissolved, kDSCrystalSize * n);
    }
}

TEST_F(StepsTest, SaturatedReleaseWaitsForTheLandingThatWritesItsOrder) {
    m.world.ChooseSalt(3);
    m.world.AddSalt();
    m.world.solution.crystal.dissolving = true;  // as if a release were still under way
    int ticks = 0;
    while (m.world.solution.crystal.falling && ticks < 200) {
        m.tmrRellotge_Timer();
        ++ticks;
        if (!m.world.solution.crystal.falling) break;
        ASSERT_EQ(m.world.solution.crystal.dissolved, 0) << ticks;
        ASSERT_FALSE(m.menu("DSAfegir").enabled) << ticks;
        for (int i = 0; i < kSlots; ++i) {
            if (m.world.scene.circles.exists(i)) {
                ASSERT_TRUE(m.world.particles.Bound[i]) << i;
            }
        }
    }
    ASSERT_FALSE(m.world.solution.crystal.falling);
    EXPECT_EQ(m.world.solution.crystal.dissolved,
              1);  // from the landing tick on, in the landing's order
    EXPECT_FALSE(m.world.particles.Bound[m.world.solution.crystal.order[0]]);
}

TEST_F(StepsTest, SaturatedReleaseStopsAtTheRoundedLimit) {
    struct Case {
        float solubility;
        int crystals;     // crystals added, one after the other
        float dissolved;  // released in the end
        bool addAgain;    // "Afegir sòlid" enabled after the last stop
    };
    // the row of 5: limits 23.4 and 124.2 particles.
    const Case cases[] = {{num::F(2.6 / 15), 1, 24, true},
                          {num::F(2.6 / 15), 2, 24, true},
                          {num::F(13.8 / 15), 5, 125, false}};
    ASSERT_EQ(m.world.solution.max, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crystals);
        m.world.solution.solubility = c.solubility;
        m.world.solution.crystal.dissolved = 0;
        for (int16_t i = 0; i < 135; ++i)
            m.world.solution.crystal.order[i] = static_cast<int16_t>(134 - i);
        for (int16_t n = 1; n <= c.crystals; ++n) {
            m.world.solution.addAllowed = false;
            m.world.solution.crystal.dissolving = true;
            int ticks = 0;
            while (m.world.solution.crystal.dissolving && ticks < 100) {
                m.world.DissolveDS(n);
                ++ticks;
            }
            ASSERT_FALSE(m.world.solution.crystal.dissolving);
            m.ShowWhatHappened();
        }
        EXPECT_EQ(m.world.solution.crystal.dissolved, c.dissolved);
        EXPECT_EQ(m.world.solution.crystal.freed[0], 134);
        EXPECT_EQ(m.menu("DSAfegir").enabled, c.addAgain);
    }
}

}  // namespace
