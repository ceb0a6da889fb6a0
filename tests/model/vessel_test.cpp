// The vessel drawing: its geometry at the three screen factors, and the
// picture by its pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "fake_platform.h"
#include "model/tulvenes.h"
#include "rgb_only.h"

namespace {

constexpr Rgb kLiquid = rgb(225, 255, 200);
constexpr Rgb kStirred = rgb(225, 255, 150);
constexpr Rgb kBack = rgb(255, 255, 200);
constexpr Rgb kGlass = rgb(150, 0, 255);
constexpr Rgb kSurface = rgb(170, 255, 185);

struct Model {
    FakePlatform port;
    Random rnd{3};
    Tulvenes core{port, rnd};
    explicit Model(double widthTwips = 15360, double pixelRatio = 1) {
        core.ApplyScreenScale(widthTwips);
        core.world.scene.picture.setPixelRatio(pixelRatio);
        core.world.ApplyCalibration(std::nullopt);
        core.Load();
    }
    Rgb at(double x, double y) const { return rgbOnly(core.world.scene.picture.pixelAt(x, y)); }
    /// Whether a pixel of colour c lies within one pixel of (x, y) twips.
    bool near(double x, double y, Rgb c) const {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (at(x + 15 * dx, y + 15 * dy) == rgbOnly(c)) return true;
        return false;
    }
};

std::string hex(Rgb c) {
    char b[16];
    std::snprintf(b, sizeof b, "%06x", unsigned(c & 0xffffff));
    return b;
}

}  // namespace

TEST(VesselGeometry, AtTheThreeFactors) {
    struct Row {
        double width;  // of the start-up window, twips
        float depth, persp, perspLen, radius, boxWidth, boxHeight;
        // The last seed of the drawing: the liquid column's side region at
        // (Ix + 0.1 Lx, Iy + 0.5 Ly).
        float seedX, seedY;
    };
    const Row rows[] = {
        {15360, 6000, 900, 1272.79f, 3000, 7300, 10000, 590 + 612, 4450 + 2020},
        {17280, 6750, 1012.5f, 1431.89f, 3375, 8212.5f, 11250, 663.75f + 688.5f,
         5006.25f + 2272.5f},
        {12000, 4687.5f, 703.125f, 994.37f, 2343.75f, 5703.125f, 7812.5f, 460.9375f + 478.125f,
         3476.5625f + 1578.125f},
    };
    for (const Row& r : rows) {
        Model m(r.width);
        const Tulvenes& t = m.core;
        const std::string at = " at factor " + std::to_string(t.world.ScaleFactor);
        EXPECT_FLOAT_EQ(t.world.VesselDepth, r.depth) << at;
        EXPECT_EQ(t.world.DepthFactor, 0.15000001f) << at;
        EXPECT_NEAR(t.world.PerspX, r.persp, 1e-3) << at;
        EXPECT_EQ(t.world.PerspY, t.world.PerspX) << at;
        EXPECT_NEAR(t.world.PerspLen, r.perspLen, 0.01) << at;
        EXPECT_NEAR(t.world.PerspAngle, 3.14159265358979 / 4, 1e-6) << at;
        EXPECT_FLOAT_EQ(t.world.Radius, r.radius) << at;
        EXPECT_NEAR(t.world.BoxWidth, r.boxWidth, 1e-3) << at;
        EXPECT_FLOAT_EQ(t.ctl("Caja").width, t.world.BoxWidth) << at;
        EXPECT_FLOAT_EQ(t.ctl("Caja").height, r.boxHeight) << at;
        EXPECT_EQ(t.world.scene.picture.image().width(),
                  t.world.scene.picture.toPxX(t.world.BoxWidth))
            << at;
        EXPECT_NEAR(t.world.SeedXTw, r.seedX, 1e-3) << at;
        EXPECT_NEAR(t.world.SeedYTw, r.seedY, 1e-3) << at;

        // The rim ellipse keeps the aspect 0.1545: its outline crosses the
        // vessel's axis at the centre's height ± 0.1545 × half its width.
        const double cx =
            14 * t.world.MarginUnit + t.world.PerspX / 2 + t.world.VesselWidth * 1.02 / 2;
        const double cy = t.world.PerspY / 2 + t.world.VesselTopY;
        const double ry = t.world.VesselWidth * 1.02 / 2 * 0.1545;
        EXPECT_TRUE(m.near(cx, cy - ry, kGlass)) << at;
        EXPECT_TRUE(m.near(cx, cy + ry, kGlass)) << at;
        EXPECT_EQ(m.at(cx, cy - ry - 45), rgbOnly(kBack)) << at;
        EXPECT_EQ(m.at(cx, cy), rgbOnly(kBack)) << at;
    }
}

TEST(VesselPicture, PixelsAtScaleOne) {
    // On a screen of twice the pixel density the same picture, in its pixels.
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        Model m(15360, ratio);
        EXPECT_EQ(m.core.world.scene.picture.image().width(),
                  m.core.world.scene.picture.toPxX(7300));
        struct Probe {
            const char* where;
            double x, y;
            Rgb colour;
        };
        const Probe probes[] = {
            {"inside the column", 3650, 6500, kLiquid},
            {"near the column's left side", 700, 8000, kLiquid},
            {"inside the base ellipse", 3650, 8490, kLiquid},
            {"inside the surface ellipse", 3650, 4450, kLiquid},
            {"below the base, inside its front half", 3650, 8490 + 400, kLiquid},
            {"empty part", 3650, 3500, kBack},
            {"inside the rim", 3650, 2450, kBack},
            {"outside, top left", 100, 100, kBack},
            {"outside, right of the vessel", 7000, 6000, kBack},
            {"outside, below the vessel", 3650, 9700, kBack},
            {"left of the vessel", 300, 6000, kBack},
            {"left side line", 590, 6000, kGlass},
            {"right side line", 6710, 6000, kGlass},
            {"left side line, empty part", 590, 3500, kGlass},
        };
        for (const Probe& p : probes)
            EXPECT_EQ(m.at(p.x, p.y), rgbOnly(p.colour)) << p.where << ": " << hex(m.at(p.x, p.y));

        const double ry = 6120 / 2.0 * 0.1545;  // 472.77
        EXPECT_TRUE(m.near(3650, 2450 - ry, kGlass)) << "rim, back";
        EXPECT_TRUE(m.near(3650, 2450 + ry, kGlass)) << "rim, front";
        EXPECT_TRUE(m.near(3650, 4450 - ry, kSurface)) << "surface, back";
        EXPECT_TRUE(m.near(3650, 4450 + ry, kSurface)) << "surface, front";
        EXPECT_TRUE(m.near(3650, 8490 + ry, kGlass)) << "base, front";
        EXPECT_TRUE(m.near(3650, 8490 - ry, kGlass)) << "base, back";
        // Nothing but these five colours in the picture.
        const Image& img = m.core.world.scene.picture.image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const Rgb c = rgbOnly(img.pixel(x, y));
                ASSERT_TRUE(c == rgbOnly(kLiquid) || c == rgbOnly(kBack) || c == rgbOnly(kGlass) ||
                            c == rgbOnly(kSurface))
                    << x << "," << y << " " << hex(c);
            }
    }
}

TEST(VesselPicture, RedrawingTheStirredLiquidChangesOnlyTheLiquid) {
    Model m;
    const Image before = m.core.world.scene.picture.image();
    m.core.world.LiquidB = 150;
    m.core.world.RedrawLiquid();
    const Image& after = m.core.world.scene.picture.image();
    ASSERT_EQ(after.width(), before.width());
    ASSERT_EQ(after.height(), before.height());

    EXPECT_EQ(m.at(3650, 6500), rgbOnly(kStirred)) << "column";
    EXPECT_EQ(m.at(3650, 8490), rgbOnly(kStirred)) << "base";
    EXPECT_EQ(m.at(3650, 4450), rgbOnly(kStirred)) << "surface";
    EXPECT_EQ(m.at(3650, 3500), rgbOnly(kBack)) << "empty part";
    // Every liquid pixel turned to the stirred colour, and nothing else moved.
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const Rgb b = rgbOnly(before.pixel(x, y)), a = rgbOnly(after.pixel(x, y));
            if (b == rgbOnly(kLiquid)) {
                ASSERT_EQ(a, rgbOnly(kStirred)) << x << "," << y;
                ++changed;
            } else {
                ASSERT_EQ(a, b) << x << "," << y;
            }
        }
    EXPECT_GT(changed, 50000);

    // And back again on the next stirring tick.
    m.core.world.LiquidB = 200;
    m.core.world.RedrawLiquid();
    EXPECT_TRUE(m.core.world.scene.picture.image() == before);
}

TEST(VesselPicture, DrawingTheVesselErasesOtherDrawingButNotTheCircles) {
    Model m;
    const Image clean = m.core.world.scene.picture.image();
    m.core.world.scene.picture.setLineWidth(3);
    m.core.world.scene.picture.line(100, 1000, 7000, 1000, rgb(255, 0, 0));
    m.core.world.scene.circles[0].visible = true;
    m.core.world.scene.circles[0].left = 2000;
    m.core.world.DrawVessel();
    EXPECT_TRUE(m.core.world.scene.picture.image() == clean);
    EXPECT_TRUE(m.core.world.scene.circles[0].visible);
    EXPECT_EQ(m.core.world.scene.circles[0].left, 2000);
}
