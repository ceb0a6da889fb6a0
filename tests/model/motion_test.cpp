// Speeds, velocities, shuffles and the motion of one particle in the liquid.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

#include "common/numbers.h"
#include "experiment_fixture.h"
#include "model/particles.h"

namespace {

using MotionTest = ExperimentTest;

// The particles alone, without a World, in the liquid of the vessel at
// scale 1.
class ParticlesAlone : public ::testing::Test {
  protected:
    Particles pt;
    Random rnd{42};
    LiquidSpace space;
    static constexpr float kD = 64;
    static constexpr float kTop = 4900, kAxisX = 3200, kAxisZ = 3000, kRadius = 3000;
    void SetUp() override {
        space.axisX = 3200;
        space.radius = 3000;
        space.margin = 10;
        space.top = 4900;
        space.height = 4000;
        space.depth = 6000;
        space.perspLen = kin::ShiftLength(900, 900);
        space.perspAngle = kin::ShiftAngle(900, 900);
    }
};

TEST_F(ParticlesAlone, SpeedTableDrawsGiveTheBellShapedFrequencies) {
    pt.FillSpeedTable();
    std::map<int, int> hits;
    const int draws = 400000;
    for (int k = 0; k < draws; ++k)
        ++hits[pt.SpeedTable[static_cast<int>(num::Int(rnd.next() * 400.0))]];
    const std::array<double, 10> percent = {2, 4, 8, 16, 20, 20, 16, 8, 4, 2};
    ASSERT_EQ(hits.size(), 10u);
    for (int v = 1; v <= 10; ++v) {
        SCOPED_TRACE(v * 10);
        EXPECT_NEAR(100.0 * hits[v * 10] / draws, percent[v - 1], 0.25);
    }
    EXPECT_EQ(pt.SpeedTable[0], 10);
    EXPECT_EQ(pt.SpeedTable[199], 50);
    EXPECT_EQ(pt.SpeedTable[200], 60);
    EXPECT_EQ(pt.SpeedTable[399], 100);
}

TEST_F(ParticlesAlone, DirectionBandFollowsTheFirstAngle) {
    struct Case {
        float angle1, lo, hi;
    };
    // At exactly 90 the band is the one of angles up to 90.
    const Case cases[] = {{90, 0, 180}, {60, 30, 150}, {90.5f, 0.5f, 179.5f}, {200, 110, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle1);
        pt.SetDirection(c.angle1, 0.25f);
        EXPECT_FLOAT_EQ(pt.DirLo, c.lo);
        EXPECT_FLOAT_EQ(pt.DirHi, c.hi);
        EXPECT_FLOAT_EQ(pt.DirAngle2, c.lo + (c.hi - c.lo) * 0.25f);
    }
}

TEST_F(ParticlesAlone, ThirdCosineFallsBackToOneAndTheVelocityGrows) {
    // At 180 degrees the first cosine alone fills the unit length.
    pt.SetDirection(180, 0.5f);
    EXPECT_FLOAT_EQ(pt.DirCos1, -1);
    EXPECT_EQ(pt.DirCos3, 1.0f);
    pt.SetVelocity(1, 1.0f, 64, 1);
    const double len = std::sqrt(double(pt.VelX[1]) * pt.VelX[1] + double(pt.VelY[1]) * pt.VelY[1] +
                                 double(pt.VelZ[1]) * pt.VelZ[1]);
    EXPECT_NEAR(len, 64 * std::sqrt(2.0), 1e-3);

    // Elsewhere the three cosines make a unit vector.
    pt.SetDirection(120, 0.3f);
    EXPECT_NEAR(double(pt.DirCos1) * pt.DirCos1 + double(pt.DirCos2) * pt.DirCos2 +
                    double(pt.DirCos3) * pt.DirCos3,
                1.0, 1e-6);
}

TEST_F(ParticlesAlone, EachOrderPutsTheCosinesOnTheirAxes) {
    pt.DirCos1 = 0.1f;
    pt.DirCos2 = 0.2f;
    pt.DirCos3 = 0.3f;
    const std::array<std::array<float, 3>, 6> want = {{{0.1f, 0.2f, 0.3f},
                                                       {0.1f, 0.3f, 0.2f},
                                                       {0.2f, 0.1f, 0.3f},
                                                       {0.2f, 0.3f, 0.1f},
                                                       {0.3f, 0.1f, 0.2f},
                                                       {0.3f, 0.2f, 0.1f}}};
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        pt.SetVelocity(7, 0.5f, 64, p);  // s x StepLen = 32
        EXPECT_FLOAT_EQ(pt.VelX[7], 32 * want[p - 1][0]);
        EXPECT_FLOAT_EQ(pt.VelY[7], 32 * want[p - 1][1]);
        EXPECT_FLOAT_EQ(pt.VelZ[7], 32 * want[p - 1][2]);
    }
}

TEST_F(ParticlesAlone, AGroupStepExchangesTheVelocitiesAndMovesEachOnce) {
    const int16_t slots[] = {4, 5, 6, 7};
    for (int16_t i : slots) {
        pt.PosX[i] = 3000 + 40 * i;
        pt.PosY[i] = 6000;
        pt.PosZ[i] = 2900;
        pt.VelX[i] = static_cast<float>(i);
        pt.VelY[i] = static_cast<float>(10 * i);
        pt.VelZ[i] = static_cast<float>(-i);
    }
    pt.Step(slots, slots, 4, kD, rnd, 36000, space);
    std::vector<int> from;
    for (int16_t i : slots) {
        SCOPED_TRACE(i);
        // Each took the whole velocity of one of the group, far from any
        // wall, and moved by it.
        const int j = static_cast<int>(pt.VelX[i]);
        EXPECT_EQ(pt.VelY[i], 10 * j);
        EXPECT_EQ(pt.VelZ[i], -j);
        EXPECT_EQ(pt.PosX[i], 3000 + 40 * i + j);
        EXPECT_EQ(pt.PosY[i], 6000 + 10 * j);
        EXPECT_EQ(pt.ScrDiam[i], num::F(kD * (1.0 - (2900.0 - j) / (6000 - kD) * 0.1)));
        from.push_back(j);
    }
    std::sort(from.begin(), from.end());
    EXPECT_EQ(from, (std::vector<int>{4, 5, 6, 7}));

    // Back to the start: nothing placed, moving or bound, no speeds.
    pt.FillSpeedTable();
    pt.Bound[5] = true;
    pt.reset();
    const Particles fresh;
    EXPECT_TRUE(std::equal(std::begin(pt.PosX), std::end(pt.PosX), std::begin(fresh.PosX)));
    EXPECT_TRUE(std::equal(std::begin(pt.VelY), std::end(pt.VelY), std::begin(fresh.VelY)));
    EXPECT_TRUE(
        std::equal(std::begin(pt.ScrDiam), std::end(pt.ScrDiam), std::begin(fresh.ScrDiam)));
    EXPECT_FALSE(pt.Bound[5]);
    EXPECT_EQ(pt.SpeedTable[0], 0);
}

TEST_F(MotionTest, RandomSpeedsStayWithinTheTableAtScaleOne) {
    m.world.particles.FillSpeedTable();
    const double lo = 64.0 * 10 / 58, hi = 64.0 * 100 / 58;
    double minSeen = 1e9, maxSeen = 0;
    for (int k = 0; k < 3000; ++k) {
        m.world.RandomVelocity(5);
        const double len = std::sqrt(double(m.world.particles.VelX[5]) * m.world.particles.VelX[5] +
                                     double(m.world.particles.VelY[5]) * m.world.particles.VelY[5] +
                                     double(m.world.particles.VelZ[5]) * m.world.particles.VelZ[5]);
        // The fallback's longer vector is divided out by the cosines' length.
        const double unit =
            std::sqrt(double(m.world.particles.DirCos1) * m.world.particles.DirCos1 +
                      double(m.world.particles.DirCos2) * m.world.particles.DirCos2 +
                      double(m.world.particles.DirCos3) * m.world.particles.DirCos3);
        const double speed = len / unit;
        ASSERT_GE(speed, lo * (1 - 1e-5));
        ASSERT_LE(speed, hi * (1 + 1e-5));
        if (m.world.particles.DirCos3 != 1) {
            ASSERT_NEAR(unit, 1.0, 1e-5);
        }
        ASSERT_GE(m.world.particles.DirCos3, 0);
        ASSERT_LE(m.world.particles.DirCos1, 0.5f + 1e-6f);
        minSeen = std::min(minSeen, speed);
        maxSeen = std::max(maxSeen, speed);
    }
    EXPECT_NEAR(minSeen, lo, 1e-3);
    EXPECT_NEAR(maxSeen, hi, 1e-3);
    EXPECT_FLOAT_EQ(m.world.particles.StepLen, 64);
}

TEST_F(MotionTest, ShuffleListCopiesPermutesAndLeavesZeroAlone) {
    std::fill(std::begin(m.world.particles.ShuffleOut), std::end(m.world.particles.ShuffleOut),
              int16_t(-7));
    m.world.particles.ShuffleIn[0] = 33;
    m.world.ShuffleList(0);
    EXPECT_EQ(m.world.particles.ShuffleOut[0], -7);

    m.world.ShuffleList(1);
    EXPECT_EQ(m.world.particles.ShuffleOut[0], 33);
    EXPECT_EQ(m.world.particles.ShuffleOut[1], -7);

    for (int16_t i = 0; i < 125; ++i)
        m.world.particles.ShuffleIn[i] = static_cast<int16_t>(i + 125);
    m.world.ShuffleList(125);
    std::vector<int16_t> out(m.world.particles.ShuffleOut, m.world.particles.ShuffleOut + 125);
    EXPECT_FALSE(std::equal(out.begin(), out.end(), m.world.particles.ShuffleIn));
    std::sort(out.begin(), out.end());
    EXPECT_TRUE(std::equal(out.begin(), out.end(), m.world.particles.ShuffleIn));
    EXPECT_EQ(m.world.particles.ShuffleOut[125], -7);
}

TEST_F(MotionTest, ScatterPlacesTheChosenSolidsInTheLiquidAndNothingElse) {
    struct Case {
        int16_t mixType;
        bool both;
        int first, last;  // slots thrown about
    };
    const Case cases[] = {{1, false, 0, 63}, {2, false, 64, 127}, {3, true, 0, 127}};
    const float d = 64;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mixType);
        m.world.ChooseSolid(3);  // both crystals on the tray, slots 0..127
        m.world.MixType = c.mixType;
        m.world.BothAdded = c.both;
        for (int i = 0; i < 128; ++i) m.world.particles.VelX[i] = static_cast<float>(i);
        const std::vector<float> x(m.world.particles.PosX, m.world.particles.PosX + 128);
        std::vector<float> width(128);
        for (int i = 0; i < 128; ++i) width[i] = m.world.scene.circles[i].width;
        m.world.ScatterParticles();
        double radii = 0;
        for (int i = 0; i < 128; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(m.world.particles.VelX[i], i);
            EXPECT_EQ(m.world.scene.circles[i].width, width[i]);
            if (i < c.first || i > c.last) {
                ASSERT_EQ(m.world.particles.PosX[i], x[i]);
                continue;
            }
            // A whole number of twips below the surface, above the floor.
            const float below = m.world.particles.PosY[i] - kTop;
            ASSERT_EQ(below, std::floor(below));
            ASSERT_GE(below, 0);
            ASSERT_LT(below, 4000 - d - 1);
            ASSERT_LE(CentreRadius(i, d), kRadius - d / 2 + 1e-2);
            radii += CentreRadius(i, d) / (kRadius - d / 2);
            // Projected with the diameter as divisor.
            const double shift = m.world.particles.PosZ[i] / (6000.0 - d) * 900;
            ASSERT_NEAR(m.world.scene.circles[i].left, m.world.particles.PosX[i] + shift, 1e-2);
            ASSERT_NEAR(m.world.scene.circles[i].top, m.world.particles.PosY[i] - shift, 1e-2);
        }
        // Uniform in the radius (mean 1/2), not in the area (mean 2/3).
        EXPECT_NEAR(radii / (c.last - c.first + 1), 0.5, 0.1);
    }
}

// A resting particle of diameter 64 with its centre at (x, z) and velocity
// v, alone in the liquid.
class OneParticle : public ParticlesAlone {
  protected:
    static constexpr int kSlot = 3;
    void Place(double cx, double y, double cz, float vx, float vy, float vz) {
        pt.PosX[kSlot] = static_cast<float>(cx - kD / 2);
        pt.PosY[kSlot] = static_cast<float>(y);
        pt.PosZ[kSlot] = static_cast<float>(cz - kD / 2);
        pt.VelX[kSlot] = vx;
        pt.VelY[kSlot] = vy;
        pt.VelZ[kSlot] = vz;
    }
    void Move() { pt.Move(kSlot, kD, space); }
    /// The centre's distance from the vessel axis.
    double CentreRadius(int i, float d) const {
        return std::hypot(pt.PosX[i] + d / 2.0 - kAxisX, pt.PosZ[i] + d / 2.0 - kAxisZ);
    }
};

TEST_F(OneParticle, CrossingTheWallOnTheAxisIsPulledBackThenReflected) {
    const double inner = kRadius - kD / 2;  // 2968
    Place(kAxisX + inner - 10, 6000, kAxisZ, 20, 0, 0);
    Move();
    // Back on the circle of radius Radius - d/2, velocity not yet mirrored.
    EXPECT_FLOAT_EQ(pt.PosX[kSlot], kAxisX + inner - kD / 2);
    EXPECT_FLOAT_EQ(pt.PosZ[kSlot], kAxisZ - kD / 2);
    EXPECT_EQ(pt.VelX[kSlot], 20);
    // The next tick finds the centre on the circle and turns it round.
    Move();
    EXPECT_EQ(pt.VelX[kSlot], -20);
    EXPECT_FLOAT_EQ(pt.PosX[kSlot], kAxisX + inner - kD / 2 - 20);
}

TEST_F(OneParticle, CrossingTheWallObliquelyKeepsItsAngle) {
    const double inner = kRadius - kD / 2;
    const double a = 0.7;  // radians
    Place(kAxisX + (inner - 5) * std::cos(a), 6000, kAxisZ + (inner - 5) * std::sin(a),
          static_cast<float>(30 * std::cos(a)), 0, static_cast<float>(30 * std::sin(a)));
    Move();
    EXPECT_NEAR(CentreRadius(kSlot, kD), inner, 1e-2);
    const double cx = pt.PosX[kSlot] + kD / 2 - kAxisX, cz = pt.PosZ[kSlot] + kD / 2 - kAxisZ;
    EXPECT_NEAR(std::atan2(cz, cx), a, 1e-5);

    // A reflection on the tangent reverses the radial part only.
    int ticks = 0;
    while (pt.VelX[kSlot] > 0 && ticks < 3) {
        Move();
        ++ticks;
    }
    EXPECT_EQ(ticks, 1);
    const double radial = pt.VelX[kSlot] * std::cos(a) + pt.VelZ[kSlot] * std::sin(a);
    const double tangential = -pt.VelX[kSlot] * std::sin(a) + pt.VelZ[kSlot] * std::cos(a);
    EXPECT_NEAR(radial, -30, 1e-3);
    EXPECT_NEAR(tangential, 0, 1e-3);
}

TEST_F(OneParticle, SurfaceAndBottomReverseAndClamp) {
    const float bottom = kTop + 4000 - kD;  // 8836
    struct Case {
        const char* what;
        float y, vy;
        float y1, vy1;  // after one tick
        float y2;       // after a second tick
    };
    const Case cases[] = {
        {"lying at the surface, moving down", kTop, 30, kTop, -30, kTop + 30},
        {"lying at the surface, moving up", kTop, -30, kTop + 30, 30, kTop + 60},
        {"crossing the surface", kTop + 10, -30, kTop, -30, kTop + 30},
        {"lying at the bottom, moving up", bottom, -30, bottom, 30, bottom - 30},
        {"lying at the bottom, moving down", bottom, 30, bottom - 30, -30, bottom - 60},
        {"crossing the bottom", bottom - 10, 30, bottom, 30, bottom - 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(kAxisX, c.y, kAxisZ, 0, c.vy, 0);
        Move();
        EXPECT_EQ(pt.PosY[kSlot], c.y1);
        EXPECT_EQ(pt.VelY[kSlot], c.vy1);
        Move();
        EXPECT_EQ(pt.PosY[kSlot], c.y2);
    }
}

// The same particle in a World, its circle following.
class ParticleTest : public ExperimentTest {
  protected:
    static constexpr int kSlot = 3;
    static constexpr float kD = 64;
    void SetUp() override {
        ExperimentTest::SetUp();
        m.world.scene.circles.create(kSlot);
    }
    void Place(double cx, double y, double cz, float vx, float vy, float vz) {
        m.world.particles.PosX[kSlot] = static_cast<float>(cx - kD / 2);
        m.world.particles.PosY[kSlot] = static_cast<float>(y);
        m.world.particles.PosZ[kSlot] = static_cast<float>(cz - kD / 2);
        m.world.particles.VelX[kSlot] = vx;
        m.world.particles.VelY[kSlot] = vy;
        m.world.particles.VelZ[kSlot] = vz;
    }
    void Move() { m.world.MoveParticle(kSlot, kD); }
};

TEST_F(ParticleTest, DrawnDiameterShrinksWithDepthAndTheCircleFollows) {
    struct Case {
        float posZ, diam;
    };
    const Case cases[] = {{0, kD}, {6000 - kD, 0.9f * kD}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posZ);
        Place(kAxisX, 6000, c.posZ + kD / 2, 0, 0, 0);
        Move();
        EXPECT_FLOAT_EQ(m.world.particles.ScrDiam[kSlot], c.diam);
        const Shape& s = m.world.scene.circles[kSlot];
        EXPECT_EQ(s.width, m.world.particles.ScrDiam[kSlot]);
        EXPECT_EQ(s.height, m.world.particles.ScrDiam[kSlot]);
        // Projected with the drawn diameter as divisor.
        const double shift = c.posZ / (6000.0 - m.world.particles.ScrDiam[kSlot]) * 900;
        EXPECT_NEAR(s.left, kAxisX - kD / 2 + shift, 1e-2);
        EXPECT_NEAR(s.top, 6000 - shift, 1e-2);
        EXPECT_EQ(s.left, m.world.particles.ScrLeft[kSlot]);
    }
}

TEST_F(MotionTest, FreeParticlesStayInsideTheLiquidOverThousandsOfTicks) {
    const int n = 100;
    const float d = 64;
    for (int i = 1; i < n; ++i) m.world.scene.circles.create(i);
    m.world.particles.FillSpeedTable();
    for (int16_t i = 0; i < n; ++i) {
        m.world.particles.PosX[i] = kAxisX - d / 2 + (i % 10) * 100 - 500;
        m.world.particles.PosZ[i] = kAxisZ - d / 2 + (i / 10) * 100 - 500;
        m.world.particles.PosY[i] = 5000 + i * 30;
        m.world.RandomVelocity(i);
    }
    const double inner = kRadius - d / 2;
    const float bottom = kTop + 4000 - d;
    for (int t = 0; t < 3000; ++t) {
        for (int16_t i = 0; i < n; ++i) {
            m.world.MoveParticle(i, d);
            ASSERT_LE(CentreRadius(i, d), inner + 1e-2) << "tick " << t << " slot " << i;
            ASSERT_GE(m.world.particles.PosY[i], kTop);
            ASSERT_LE(m.world.particles.PosY[i], bottom);
        }
    }
}

}  // namespace
