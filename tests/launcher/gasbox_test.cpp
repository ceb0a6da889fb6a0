// The gas box: placement, collisions, walls, projection and depth order, in
// both of its configurations.
#include "launcher/gasbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fake_platform.h"

namespace {

struct Gas {
    explicit Gas(GasKind kind, float s = 1, int16_t n = 2) : box(kind, shapes, rnd, port) {
        for (int i = 1; i < kGasShapes; ++i) shapes.create(i);
        rnd.seed(7);
        port.now = 36000.5;
        box.Configure(s, n);
    }
    FakePlatform port;
    Random rnd;
    ShapeArray shapes{kGasShapes};
    GasBox box;
};

double length(float x, float y, float z) {
    return std::sqrt(double(x) * x + double(y) * y + double(z) * z);
}

TEST(GasBoxTest, BothConfigurationsTakeTheirSizesFromTheTable) {
    struct Case {
        GasKind kind;
        float s, box, diam, persp, lowX, lowY, lowZ;
    } cases[] = {
        {GasKind::Menu, 1, 5000, 400, 1000, -1000, -1500, 0},
        {GasKind::Menu, 1.125f, 5625, 450, 1125, -1000, -1500, 0},
        {GasKind::Menu, 0.78125f, 3906.25f, 312.5f, 781.25f, -1000, -1500, 0},
        // The calibration gas never follows the screen.
        {GasKind::Calibration, 1.125f, 6000, 256, 1500, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        Gas g(c.kind, c.s);
        EXPECT_EQ(g.box.BoxSizeX, c.box);
        EXPECT_EQ(g.box.BoxSizeZ, c.box);
        EXPECT_EQ(g.box.Diam, c.diam);
        EXPECT_EQ(g.box.PerspX, c.persp);
        EXPECT_EQ(g.box.PerspY, c.persp);
        EXPECT_FLOAT_EQ(g.box.PerspAngle, float(std::atan(1.0)));
        EXPECT_FLOAT_EQ(g.box.PerspLen, float(c.persp * std::sqrt(2.0)));
        EXPECT_EQ(g.box.config().lowX, c.lowX);
        EXPECT_EQ(g.box.config().lowY, c.lowY);
        EXPECT_EQ(g.box.config().lowZ, c.lowZ);
    }
}

TEST(GasBoxTest, ParticlesDrivenIntoTheCornerStopAtTheLowerWalls) {
    for (GasKind kind : {GasKind::Menu, GasKind::Calibration}) {
        Gas g(kind, 1, 1);
        g.box.PosX[0] = g.box.PosY[0] = g.box.PosZ[0] = 100;
        g.box.VelX[0] = g.box.VelY[0] = g.box.VelZ[0] = -300;
        float lowest[3] = {1e9f, 1e9f, 1e9f};
        for (int t = 0; t < 12; ++t) {
            g.box.StepGas();
            lowest[0] = std::min(lowest[0], g.box.PosX[0]);
            lowest[1] = std::min(lowest[1], g.box.PosY[0]);
            lowest[2] = std::min(lowest[2], g.box.PosZ[0]);
        }
        EXPECT_EQ(lowest[0], g.box.config().lowX);
        EXPECT_EQ(lowest[1], g.box.config().lowY);
        EXPECT_EQ(lowest[2], 0);
        // By now each component has turned back.
        EXPECT_GT(g.box.VelX[0], 0);
        EXPECT_GT(g.box.VelY[0], 0);
        EXPECT_GT(g.box.VelZ[0], 0);
    }
}

TEST(GasBoxTest, AParticleOnAWallReversesBeforeItMoves) {
    Gas g(GasKind::Menu, 1, 1);
    GasBox& b = g.box;
    const float U = b.BoxSizeX - b.Diam;
    // On the lower x wall moving out, on the upper y wall moving out, and in
    // the open in z.
    b.PosX[0] = -1000;
    b.VelX[0] = -30;
    b.PosY[0] = U;
    b.VelY[0] = 20;
    b.PosZ[0] = 2000;
    b.VelZ[0] = -10;
    b.StepGas();
    EXPECT_EQ(b.VelX[0], 30);
    EXPECT_EQ(b.PosX[0], -970);
    EXPECT_EQ(b.VelY[0], -20);
    EXPECT_EQ(b.PosY[0], U - 20);
    EXPECT_EQ(b.VelZ[0], -10);
    EXPECT_EQ(b.PosZ[0], 1990);
}

TEST(GasBoxTest, AnOvershootIsSetOntoTheWallAndTurnsAtTheNextTick) {
    Gas g(GasKind::Calibration, 1, 1);
    GasBox& b = g.box;
    const float U = b.BoxSizeX - b.Diam;
    b.PosX[0] = U - 10;
    b.VelX[0] = 100;
    b.StepGas();
    EXPECT_EQ(b.PosX[0], U);
    EXPECT_EQ(b.VelX[0], 100);
    b.StepGas();
    EXPECT_EQ(b.VelX[0], -100);
    EXPECT_EQ(b.PosX[0], U - 100);
}

TEST(GasBoxTest, TwoDrawsExactlyOneDiameterApartDoNotOverlap) {
    Gas g(GasKind::Calibration, 1, 2);
    GasBox& b = g.box;
    b.PosX[0] = b.PosY[0] = b.PosZ[0] = 0;
    struct Case {
        float x, y, z;
        bool overlap;
    } cases[] = {
        {256, 0, 0, false},  // D = Diam²
        {0, 0, 256, false},
        {255, 0, 0, true},
        {147.802f, 147.802f, 147.802f, false},  // D just above Diam²
        {147.8f, 147.8f, 147.8f, true},         // D just below
    };
    for (const Case& c : cases) {
        b.PosX[1] = c.x;
        b.PosY[1] = c.y;
        b.PosZ[1] = c.z;
        EXPECT_EQ(b.Overlaps(1), c.overlap) << c.x << " " << c.y << " " << c.z;
    }
}

TEST(GasBoxTest, NineOverlappingDrawsKeepTheNinth) {
    // In a box barely larger than a particle every draw overlaps particle 0.
    Gas g(GasKind::Calibration, 1, 2);
    GasBox& b = g.box;
    b.BoxSizeX = b.BoxSizeY = b.BoxSizeZ = b.Diam + 101;
    g.rnd.seed(99);
    b.PlaceParticles();

    // The same sequence by hand: reseed, particle 0 (three draws, then a
    // reseed and three for its direction), then nine triples for particle 1.
    Random ref;
    ref.seed(99);
    ref.reseed(g.port.now);
    for (int k = 0; k < 3; ++k) ref.next();
    ref.reseed(g.port.now);
    for (int k = 0; k < 3; ++k) ref.next();
    float x = 0, y = 0, z = 0;
    for (int draw = 0; draw < 9; ++draw) {
        x = std::floor(100.0 * ref.next());
        y = std::floor(100.0 * ref.next());
        z = std::floor(100.0 * ref.next());
    }
    EXPECT_EQ(b.PosX[1], x);
    EXPECT_EQ(b.PosY[1], y);
    EXPECT_EQ(b.PosZ[1], z);
    EXPECT_TRUE(b.Overlaps(1));
    EXPECT_TRUE(g.shapes[1].visible);
}

TEST(GasBoxTest, PlacementShowsOnlyItsParticlesAndGivesThemTheirSpeed) {
    Gas g(GasKind::Menu, 1.125f, 100);
    for (int i = 0; i < kGasShapes; ++i) g.shapes[i].visible = true;
    g.box.PlaceParticles();
    EXPECT_EQ(g.box.Speed, 450);
    for (int i = 0; i < kGasShapes; ++i) {
        ASSERT_EQ(g.shapes[i].visible, i < 100) << i;
        if (i >= 100) continue;
        const GasBox& b = g.box;
        EXPECT_GE(b.PosX[i], 0);
        EXPECT_LE(b.PosX[i], b.BoxSizeX - b.Diam - 1);
        const double v = length(b.VelX[i], b.VelY[i], b.VelZ[i]);
        EXPECT_GE(v, 450 * 0.999);
        EXPECT_LE(v, 450 * 1.4143);
        EXPECT_EQ(redOf(g.shapes[i].fill), 75);
        EXPECT_EQ(greenOf(g.shapes[i].fill), 175);
        EXPECT_GE(blueOf(g.shapes[i].fill), 1);
        EXPECT_EQ(g.shapes[i].border, g.shapes[i].fill);
    }
}

TEST(GasBoxTest, AFirstAngleOfZeroGivesTheThirdCosineOne) {
    Gas g(GasKind::Calibration, 1, 1);
    GasBox& b = g.box;
    b.Speed = b.Diam;
    b.SetDirection(0, 0.0f, 0.37f, 0.0f);
    EXPECT_EQ(b.DirLo, 90);
    EXPECT_EQ(b.DirHi, 90);
    EXPECT_EQ(b.DirCos1, 1);
    EXPECT_EQ(b.DirCos3, 1);
    // Row 1: x, y, z take the cosines in their order.
    EXPECT_EQ(b.VelX[0], 256);
    EXPECT_EQ(b.VelZ[0], 256);
    EXPECT_NEAR(length(b.VelX[0], b.VelY[0], b.VelZ[0]), 256 * std::sqrt(2.0), 1e-3);
}

TEST(GasBoxTest, TheSixOrdersOfTheCosines) {
    Gas g(GasKind::Calibration, 1, 1);
    GasBox& b = g.box;
    b.Speed = 1;
    // k = floor(6 r + 1): r = (k - 0.5) / 6 picks row k.
    const int rows[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    for (int k = 1; k <= 6; ++k) {
        b.SetDirection(0, 0.3f, 0.6f, (k - 0.5f) / 6);
        const float cos[4] = {0, b.DirCos1, b.DirCos2, b.DirCos3};
        EXPECT_EQ(b.VelX[0], cos[rows[k - 1][0]]) << k;
        EXPECT_EQ(b.VelY[0], cos[rows[k - 1][1]]) << k;
        EXPECT_EQ(b.VelZ[0], cos[rows[k - 1][2]]) << k;
    }
}

TEST(GasBoxTest, TouchingParticlesExchangeVelocitiesWithWholeNumbersForTheFirst) {
    Gas g(GasKind::Calibration, 1, 2);
    GasBox& b = g.box;
    struct Case {
        float dist;  // centre distance along x, in diameters
        bool collides;
    } cases[] = {{1.0f, true}, {0.5f, true}, {1.0001f, false}, {0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dist);
        b.PosX[0] = 1000;
        b.PosY[0] = b.PosZ[0] = 1000;
        b.PosX[1] = 1000 + c.dist * b.Diam;
        b.PosY[1] = b.PosZ[1] = 1000;
        b.VelX[0] = -7.25f, b.VelY[0] = 3.5f, b.VelZ[0] = 1.75f;
        b.VelX[1] = 123.4f, b.VelY[1] = 122.5f, b.VelZ[1] = 123.5f;
        b.CollideWithLater(0);
        if (!c.collides) {
            EXPECT_EQ(b.VelX[0], -7.25f);
            EXPECT_EQ(b.VelX[1], 123.4f);
            EXPECT_EQ(b.PosX[0], 1000);
            continue;
        }
        EXPECT_EQ(b.VelX[0], 123);
        EXPECT_EQ(b.VelY[0], 122);
        EXPECT_EQ(b.VelZ[0], 124);
        EXPECT_EQ(b.VelX[1], -7.25f);
        EXPECT_EQ(b.VelY[1], 3.5f);
        EXPECT_EQ(b.VelZ[1], 1.75f);
        // p is pushed back to one diameter; the other does not move.
        EXPECT_FLOAT_EQ(b.PosX[1] - b.PosX[0], b.Diam);
        EXPECT_EQ(b.PosX[1], 1000 + c.dist * b.Diam);
    }
}

TEST(GasBoxTest, APushBackFollowsTheLineOfCentres) {
    Gas g(GasKind::Calibration, 1, 2);
    GasBox& b = g.box;
    b.PosX[0] = 1000, b.PosY[0] = 1000, b.PosZ[0] = 1000;
    b.PosX[1] = 1060, b.PosY[1] = 1080, b.PosZ[1] = 1000;  // 100 apart
    b.CollideWithLater(0);
    EXPECT_NEAR(b.PosX[0], 1060 - 0.6 * 256, 1e-3);
    EXPECT_NEAR(b.PosY[0], 1080 - 0.8 * 256, 1e-3);
    EXPECT_EQ(b.PosZ[0], 1000);
}

TEST(GasBoxTest, TheMenuGasShrinksWithDepthAndShiftsUpAndRight) {
    Gas g(GasKind::Menu, 1, 2);
    GasBox& b = g.box;
    const float back = b.BoxSizeZ - b.Diam;
    b.PosX[0] = 500, b.PosY[0] = 600, b.PosZ[0] = 0;
    b.PosX[1] = 500, b.PosY[1] = 600, b.PosZ[1] = back;
    b.Project(0);
    b.Project(1);
    EXPECT_EQ(b.ScrDiam[0], 400);
    EXPECT_FLOAT_EQ(b.ScrDiam[1], 320);
    EXPECT_FLOAT_EQ(b.ScrLeft[0], 500);
    EXPECT_FLOAT_EQ(b.ScrTop[0], 1600);
    EXPECT_FLOAT_EQ(b.ScrLeft[1], 1500);
    EXPECT_NEAR(b.ScrTop[1], 600, 1e-3);
    EXPECT_EQ(g.shapes[1].width, b.ScrDiam[1]);
    EXPECT_EQ(g.shapes[1].left, b.ScrLeft[1]);

    // The calibration gas keeps its diameter at any depth.
    Gas c(GasKind::Calibration, 1, 1);
    c.box.PosZ[0] = c.box.BoxSizeZ - c.box.Diam;
    c.box.Project(0);
    EXPECT_EQ(c.shapes[0].width, 256);
    EXPECT_FLOAT_EQ(c.shapes[0].left, 1500);
}

TEST(GasBoxTest, OrderByDepthPutsTheNearerOfTwoOverlappingCirclesInFront) {
    Gas g(GasKind::Menu, 1, 3);
    GasBox& b = g.box;
    auto at = [&](int i, float left, float diam) {
        b.ScrLeft[i] = left, b.ScrTop[i] = 0, b.ScrDiam[i] = diam;
    };
    // 0 is nearer than 1 and overlaps it; 2 lies apart.
    at(0, 0, 400);
    at(1, 100, 330);
    at(2, 3000, 330);
    g.shapes.bringToFront(1);
    b.OrderByDepth();
    const auto& order = g.shapes.stacking();
    auto pos = [&](int i) { return std::find(order.begin(), order.end(), i) - order.begin(); };
    EXPECT_GT(pos(0), pos(1));
    // Equal sizes: the first of the pair goes to the back.
    at(0, 0, 330);
    b.OrderByDepth();
    EXPECT_EQ(order.front(), 0);
}

TEST(GasBoxTest, ATickMovesEachFreeParticleByItsVelocity) {
    Gas g(GasKind::Menu, 1.125f, 1);
    g.box.PlaceParticles();
    GasBox& b = g.box;
    b.PosX[0] = b.PosY[0] = b.PosZ[0] = 2000;
    const float vx = b.VelX[0], vy = b.VelY[0], vz = b.VelZ[0];
    b.StepGas();
    EXPECT_EQ(b.PosX[0], 2000 + vx);
    EXPECT_EQ(b.PosY[0], 2000 + vy);
    EXPECT_EQ(b.PosZ[0], 2000 + vz);
}

}  // namespace
