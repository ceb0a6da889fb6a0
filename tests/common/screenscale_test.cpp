#include "common/screenscale.h"

#include <gtest/gtest.h>

TEST(ScreenScale, ThresholdsAndFactors) {
    struct Case {
        double width;
        float factor;
        bool rescale;
    };
    const Case cases[] = {{13999, 0.78125f, true}, {14000, 1.f, false},   {15360, 1.f, false},
                          {16000, 1.f, false},     {16001, 1.125f, true}, {13999.9, 0.78125f, true},
                          {16000.1, 1.125f, true}, {0, 0.78125f, true},   {30720, 1.125f, true}};
    for (const auto& c : cases) {
        ScreenScaleResult r = ScreenScale(c.width);
        EXPECT_EQ(r.ScaleFactor, c.factor) << c.width;
        EXPECT_EQ(r.Rescale, c.rescale) << c.width;
    }
}
