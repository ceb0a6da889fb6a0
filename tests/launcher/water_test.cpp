// The menu window's water texture: one surface however large the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "launcher/watertexture.h"

namespace {

TEST(Water, ALargerTextureHoldsTheStoredOneAndCarriesOnWithoutASeam) {
    const Image stored = makeWaterTexture();
    const Image big = makeWaterTexture(1920, 1080);
    ASSERT_EQ(big.width(), 1920);
    ASSERT_EQ(big.height(), 1080);
    Image corner(1134, 850);
    for (int y = 0; y < 850; ++y)
        for (int x = 0; x < 1134; ++x) corner.setPixel(x, y, big.pixel(x, y));
    EXPECT_EQ(corner, stored);
    // Across the stored picture's right and bottom edges the water changes
    // no more than it does between two neighbouring pixels inside it.
    auto step = [](Rgb a, Rgb b) {
        return std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) +
               std::abs(blueOf(a) - blueOf(b));
    };
    int inside = 0, across = 0;
    for (int y = 0; y < 850; ++y) {
        inside = std::max(inside, step(big.pixel(1132, y), big.pixel(1133, y)));
        across = std::max(across, step(big.pixel(1133, y), big.pixel(1134, y)));
    }
    for (int x = 0; x < 1134; ++x) {
        inside = std::max(inside, step(big.pixel(x, 848), big.pixel(x, 849)));
        across = std::max(across, step(big.pixel(x, 849), big.pixel(x, 850)));
    }
    EXPECT_LE(across, inside * 2);
    EXPECT_GT(inside, 0);
}

TEST(Water, BeyondTheLargestLayoutTheWaterIsMirrored) {
    // Up to 1152 x 864 the window's water is the same at every size.
    const Image layout = makeWaterTexture(1152, 864);
    const Image big = makeWaterTexture(2600, 1800);
    ASSERT_EQ(layout.width(), 1152);
    ASSERT_EQ(layout.height(), 864);
    for (int y = 0; y < 864; ++y)
        for (int x = 0; x < 1152; ++x)
            ASSERT_EQ(big.pixel(x, y), layout.pixel(x, y)) << x << "," << y;
    // Beyond, each band is the mirror image of the one before: no seam.
    for (int k : {0, 1, 500, 1151}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(big.pixel(1152 + k, 100), big.pixel(1151 - k, 100));
        EXPECT_EQ(big.pixel(1152 + k, 1000), big.pixel(1151 - k, 1000));
        EXPECT_EQ(big.pixel(300, 864 + k % 864), big.pixel(300, 863 - k % 864));
    }
    EXPECT_EQ(big.pixel(2304, 10), big.pixel(0, 10));
    EXPECT_EQ(big.pixel(2599, 1799), big.pixel(2599 - 2304, 1799 - 1728));
}

}  // namespace
