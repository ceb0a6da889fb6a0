// The shared kinematics: the band of the second angle, the six orders of the
// cosines and the oblique shift of depth.
#include "common/kinematics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kin::Degrees;

TEST(KinematicsTest, EachOrderPutsTheCosinesOnTheirAxesAndOthersTakeTheNearest) {
    kin::DirectionDraw d;
    d.DirCos1 = 0.25f;
    d.DirCos2 = 0.5f;
    d.DirCos3 = 0.75f;
    struct Case {
        int p;
        float x, y, z;
    };
    const Case cases[] = {
        {1, 0.25f, 0.5f, 0.75f}, {2, 0.25f, 0.75f, 0.5f}, {3, 0.5f, 0.25f, 0.75f},
        {4, 0.5f, 0.75f, 0.25f}, {5, 0.75f, 0.25f, 0.5f}, {6, 0.75f, 0.5f, 0.25f},
        {0, 0.25f, 0.5f, 0.75f}, {7, 0.75f, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        const kin::Vec3f v = d.Velocity(4, c.p);
        EXPECT_EQ(v.x, 4 * c.x);
        EXPECT_EQ(v.y, 4 * c.y);
        EXPECT_EQ(v.z, 4 * c.z);
    }
}

TEST(KinematicsTest, TheSecondAngleLiesInItsBandAndTheThirdCosineCompletesTheUnitLength) {
    struct Case {
        float angle1, lo, hi;
    };
    // At exactly 90 the band is the one of angles up to 90; at 0 it closes.
    const Case cases[] = {{0, 90, 90}, {60, 30, 150}, {90, 0, 180}, {200, 110, 70}};
    for (Degrees how : {Degrees::TimesPiOver180, Degrees::TimesPiThenOver180}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.angle1);
            kin::DirectionDraw d;
            d.Aim(c.angle1, 0.25f, how);
            EXPECT_EQ(d.DirAngle1, c.angle1);
            EXPECT_EQ(d.DirLo, c.lo);
            EXPECT_EQ(d.DirHi, c.hi);
            EXPECT_FLOAT_EQ(d.DirAngle2, c.lo + (c.hi - c.lo) * 0.25f);
            EXPECT_FLOAT_EQ(d.DirCos1, std::cos(c.angle1 * num::kPi / 180));
            const double unit = double(d.DirCos1) * d.DirCos1 + double(d.DirCos2) * d.DirCos2 +
                                double(d.DirCos3) * d.DirCos3;
            if (c.angle1 == 0) {
                // The first cosine alone fills the unit length: the third
                // falls back to 1.
                EXPECT_EQ(d.DirCos3, 1);
            } else {
                EXPECT_NEAR(unit, 1, 1e-6);
            }
        }
    }
}

TEST(KinematicsTest, TheBackPlaneIsDrawnItsShiftAwayAndTheFrontStays) {
    // A shift of 900 right and 900 up, as Brismar's vessel at scale 1.
    const kin::Oblique o{900 * std::sqrt(2.0), std::atan(1.0)};
    EXPECT_EQ(o.Right(0), 0);
    EXPECT_EQ(o.Up(0), 0);
    EXPECT_NEAR(o.Right(1), 900, 1e-9);
    EXPECT_NEAR(o.Up(1), 900, 1e-9);
    EXPECT_NEAR(o.Right(0.5), 450, 1e-9);
    EXPECT_NEAR(0.5 * o.BackRight(), 450, 1e-9);
    EXPECT_NEAR(0.5 * o.BackUp(), 450, 1e-9);
}

}  // namespace
