/*
 * Checks that, once the fallbacks are installed, three sans families get Liberation Sans first,
 * Monotype Corsiva gets some substitute and the application's font is not fixed-pitch.
 */
#include "common/ui/fonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

#include "test_application.h"

TEST(FontFallbacks, WindowsFamiliesMapToMetricCompatibleOnesAndTheAppFontIsProportional) {
    testapp::ensure();
    installFontFallbacks();
    for (const char* family : {"MS Sans Serif", "Arial", "Arial Black"})
        EXPECT_EQ(QFont::substitutes(family).value(0).toLower(), "liberation sans") << family;
    EXPECT_FALSE(QFont::substitutes("Monotype Corsiva").isEmpty());
    EXPECT_FALSE(QFontInfo(QApplication::font()).fixedPitch());
}
