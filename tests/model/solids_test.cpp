// Crystals as lattices of circles, and the tray.
#include <algorithm>
#include <vector>

#include "experiment_fixture.h"

namespace {

using SolidsTest = ExperimentTest;

int StackPlace(const ShapeArray& shapes, int i) {
    const auto& order = shapes.stacking();
    return static_cast<int>(std::find(order.begin(), order.end(), i) - order.begin());
}

TEST_F(SolidsTest, CreaBolesStartsAtShapeZeroOrAfterTheHighestShape) {
    m.world.scene.circles.destroyAllButZero();
    std::fill(std::begin(m.world.particles.Bound), std::end(m.world.particles.Bound), false);
    CSolido a, b, none;

    none.Crea_Boles(m.world, 0, 64, 1, 2, 3, 4, 5, 6);
    EXPECT_FALSE(m.world.scene.circles.exists(1));
    EXPECT_FALSE(m.world.particles.Bound[0]);

    a.Crea_Boles(m.world, 27, 64, 0, 160, 255, 0, 0, 255);
    EXPECT_TRUE(m.world.particles.Bound[0]);
    EXPECT_TRUE(sameRgb(m.world.scene.circles[0].fill, rgb(0, 160, 255)));
    EXPECT_TRUE(sameRgb(m.world.scene.circles[0].border, rgb(0, 0, 255)));
    EXPECT_EQ(m.world.scene.circles[0].width, 64);
    EXPECT_TRUE(m.world.scene.circles.exists(26));
    EXPECT_FALSE(m.world.scene.circles.exists(27));
    EXPECT_FALSE(m.world.scene.circles[26].visible);  // shown only by Vibracio_Boles

    b.Crea_Boles(m.world, 27, 76.8f, 0, 170, 50, 30, 85, 0);
    EXPECT_TRUE(sameRgb(m.world.scene.circles[0].fill, rgb(0, 160, 255)));
    EXPECT_TRUE(sameRgb(m.world.scene.circles[27].fill, rgb(0, 170, 50)));
    EXPECT_TRUE(sameRgb(m.world.scene.circles[53].border, rgb(30, 85, 0)));
    EXPECT_FLOAT_EQ(m.world.scene.circles[53].height, 76.8f);
    EXPECT_TRUE(m.world.particles.Bound[53]);
    EXPECT_FALSE(m.world.scene.circles.exists(54));
    EXPECT_FALSE(m.world.particles.Bound[54]);
}

TEST_F(SolidsTest, EdgeFourCrystalSpansThreePitchesAndIsProjected) {
    m.world.scene.circles.destroyAllButZero();
    CSolido c;
    c.Crea_Boles(m.world, 64, 64, 0, 160, 255, 0, 0, 255);
    c.XB(2000);
    c.YB(1500);
    c.ZB(3000);
    c.Vibracio_Boles(m.world, 64, 0, 4, 4, 4);

    const float pitch = 0.95f * 64;
    // First and last column of the bottom row of the front layer.
    EXPECT_NEAR(m.world.particles.PosX[3] - m.world.particles.PosX[0], 3 * pitch, 1e-3);
    EXPECT_NEAR(m.world.scene.circles[3].left - m.world.scene.circles[0].left, 3 * pitch, 1e-3);
    // Rows go up from YB, layers back from ZB.
    EXPECT_FLOAT_EQ(m.world.particles.PosY[12], 1500 - 3 * pitch);
    EXPECT_FLOAT_EQ(m.world.particles.PosZ[48], 3000 + 3 * pitch);
    // Projection: the back is drawn PerspX right and PerspY up.
    for (int k : {0, 21, 63}) {
        SCOPED_TRACE(k);
        const double f = m.world.particles.PosZ[k] / (6000.0 - 64);
        EXPECT_NEAR(m.world.scene.circles[k].left, m.world.particles.PosX[k] + f * 900, 1e-2);
        EXPECT_NEAR(m.world.scene.circles[k].top, m.world.particles.PosY[k] - f * 900, 1e-2);
        EXPECT_TRUE(m.world.scene.circles[k].visible);
    }
    // A deeper layer lies behind a nearer one.
    EXPECT_LT(StackPlace(m.world.scene.circles, 48), StackPlace(m.world.scene.circles, 32));
    EXPECT_LT(StackPlace(m.world.scene.circles, 32), StackPlace(m.world.scene.circles, 0));

    // Shown again at the same place it looks the same: same places, same
    // stacking.
    std::vector<float> lefts, tops;
    for (int k = 0; k < 64; ++k) {
        lefts.push_back(m.world.scene.circles[k].left);
        tops.push_back(m.world.scene.circles[k].top);
    }
    const std::vector<int> stacking = m.world.scene.circles.stacking();
    c.Vibracio_Boles(m.world, 64, 0, 4, 4, 4);
    for (int k = 0; k < 64; ++k) {
        ASSERT_EQ(m.world.scene.circles[k].left, lefts[k]) << k;
        ASSERT_EQ(m.world.scene.circles[k].top, tops[k]) << k;
    }
    EXPECT_EQ(m.world.scene.circles.stacking(), stacking);

    // Shown 0.95 times smaller, as while falling: more compact, same circles.
    c.Vibracio_Boles(m.world, 0.95f * 64, 0, 4, 4, 4);
    EXPECT_NEAR(m.world.particles.PosX[3] - m.world.particles.PosX[0], 3 * 0.95f * pitch, 1e-3);
    EXPECT_EQ(m.world.scene.circles[3].width, 64);
}

TEST_F(SolidsTest, SmallCrystalPlacesOnlyItsOwnParticlesBehindFreeOnes) {
    m.world.scene.circles.destroyAllButZero();
    CSolido a, b;
    a.Crea_Boles(m.world, 27, 64, 0, 160, 255, 0, 0, 255);
    b.Crea_Boles(m.world, 27, 64, 0, 160, 255, 0, 0, 255);
    m.world.particles.PosX[26] = m.world.particles.PosX[54] = -1;
    m.world.scene.circles.bringToFront(5);  // a particle free in the liquid
    b.XB(4000);
    b.Vibracio_Boles(m.world, 64, 27, 3, 3, 3);
    EXPECT_EQ(m.world.particles.PosX[26], -1);
    EXPECT_EQ(m.world.particles.PosX[54], -1);
    EXPECT_FLOAT_EQ(m.world.particles.PosX[27], 4000);
    EXPECT_TRUE(m.world.scene.circles[53].visible);
    EXPECT_FALSE(m.world.scene.circles[26].visible);
    EXPECT_LT(StackPlace(m.world.scene.circles, 27), StackPlace(m.world.scene.circles, 5));
}

TEST_F(SolidsTest, SmallCrystalOfTheRowPlacesExactlyItsOwnSlots) {
    // Ten crystals of 27, as in the saturated solution with the most crystals.
    m.world.scene.circles.destroyAllButZero();
    CSolido row[10];
    for (CSolido& c : row) c.Crea_Boles(m.world, kDSCrystalSize, 64, 0, 160, 255, 0, 0, 255);
    ASSERT_TRUE(m.world.scene.circles.exists(269));
    ASSERT_FALSE(m.world.scene.circles.exists(270));
    const float pitch = 0.95f * 64;
    for (int n : {0, 4, 9}) {
        SCOPED_TRACE(n);
        std::fill(std::begin(m.world.particles.PosX), std::end(m.world.particles.PosX), -1.0f);
        std::fill(std::begin(m.world.particles.PosY), std::end(m.world.particles.PosY), -1.0f);
        row[n].XB(1000);
        row[n].YB(1500);
        row[n].ZB(3000);
        const int16_t e = kDSCrystalEdge;
        row[n].Vibracio_Boles(m.world, 64, static_cast<int16_t>(kDSCrystalSize * n), e, e, e);
        for (int k = 0; k < kSlots; ++k) {
            const int j = k - kDSCrystalSize * n;
            if (j < 0 || j >= kDSCrystalSize) {
                ASSERT_EQ(m.world.particles.PosX[k], -1.0f) << k;
                ASSERT_EQ(m.world.particles.PosY[k], -1.0f) << k;
                continue;
            }
            // Within a layer rows go up from the bottom, each left to right.
            ASSERT_NEAR(m.world.particles.PosX[k], 1000 + (j % e) * pitch, 1e-3) << k;
            ASSERT_NEAR(m.world.particles.PosY[k], 1500 - (j / e % e) * pitch, 1e-3) << k;
            ASSERT_NEAR(m.world.particles.PosZ[k], 3000 + (j / (e * e)) * pitch, 1e-3) << k;
            ASSERT_TRUE(m.world.scene.circles[k].visible) << k;
        }
    }
}

TEST_F(SolidsTest, TrayIsFilledFromItsCentreAndErasedInTheBackground) {
    Canvas& pic = m.world.scene.picture;
    const Image before = pic.image();
    CBase tray;
    tray.Dibujo_Base(m.world, pic, 2768, 2000, 900, 450, 450, 255, 160, 160, 255, 200, 160);
    EXPECT_FLOAT_EQ(m.world.SeedXTw, (2768 + 450) / 2.0f + 2000);
    EXPECT_FLOAT_EQ(m.world.SeedYTw, 450 / 2.0f + 900);
    EXPECT_TRUE(sameRgb(pic.pixelAt(m.world.SeedXTw, m.world.SeedYTw), rgb(255, 200, 160)));
    EXPECT_TRUE(sameRgb(pic.pixelAt(2000 + 100, 900 + 450), rgb(255, 160, 160)));  // front edge
    EXPECT_NE(pic.image(), before);

    tray.Dibujo_Base(m.world, pic, 2768, 2000, 900, 450, 450, 255, 255, 200, 255, 255, 200);
    EXPECT_EQ(pic.image(), before);
}

}  // namespace
