#include "common/screenscale.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ScreenScale, TheFactorFitsBothTheWidthAndTheHeight) {
    struct Case {
        int width, height;  // pixels of the maximized window's area
        float factor;
        double left, top;  // pixels where the centred layout starts
    };
    const Case cases[] = {
        // The three screens the layout was made for: exactly their factors,
        // and the layout at the corner as before.
        {800, 600, 0.78125f, 0, 0},
        {1024, 768, 1, 0, 0},
        {1152, 864, 1.125f, 0, 0},
        // Elsewhere the smaller of the two ratios, the layout centred.
        {1366, 768, 1, 171, 0},
        {1280, 1024, 1.25f, 0, 32},
        {1920, 1080, 1.40625f, 240, 0},
        {2560, 1440, 1.875f, 320, 0},
        {3840, 2160, 2.8125f, 480, 0},
        {1024, 728, 728 / 768.0f, 512 - 512 * 728 / 768.0, 0},  // a panel below
        {640, 480, 0.625f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const ScreenScaleResult r = ScreenScale(c.width * 15.0, c.height * 15.0);
        EXPECT_EQ(r.ScaleFactor, c.factor);
        EXPECT_EQ(r.Rescale, c.factor != 1);
        const LayoutOrigin o = CentredOrigin(c.width * 15.0, c.height * 15.0, r.ScaleFactor);
        EXPECT_NEAR(o.left, c.left * 15, 0.01);
        EXPECT_NEAR(o.top, c.top * 15, 0.01);
    }
}

TEST(ScreenScale, AnAreaNotMeasuredYetNeverCollapsesTheLayout) {
    EXPECT_EQ(ScreenScale(0, 0).ScaleFactor, 0.25f);
    EXPECT_EQ(ScreenScale(15360, 0).ScaleFactor, 0.25f);
    EXPECT_EQ(ScreenScale(NAN, 11520).ScaleFactor, 1.0f);
    EXPECT_FALSE(ScreenScale(NAN, 11520).Rescale);
    EXPECT_EQ(ScreenScale(1e9, 1e9).ScaleFactor, 8.0f);
    // A window smaller than the scaled layout keeps the layout at its corner.
    const LayoutOrigin o = CentredOrigin(10000, 5000, 1);
    EXPECT_EQ(o.left, 0);
    EXPECT_EQ(o.top, 0);
}
