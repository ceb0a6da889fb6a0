// Pictures handed to Qt: the canvas's pixels are shown in place, in the
// format Qt paints without converting, and pictures Qt reads come back whole.
#include "common/ui/qtimage.h"

#include <gtest/gtest.h>

#include "common/canvas.h"

namespace {

TEST(QtImage, ACanvasIsShownInPlaceAsThirtyTwoBitRgb) {
    Canvas c;
    c.resize(7300, 10000);
    c.clear(rgb(255, 255, 200));
    c.line(0, 0, 150, 0, rgb(0, 0, 0));
    const QImage q = asQImage(c.image());
    EXPECT_EQ(q.format(), QImage::Format_RGB32);
    EXPECT_EQ(q.size(), QSize(487, 667));
    EXPECT_EQ(reinterpret_cast<const void*>(q.constBits()),
              reinterpret_cast<const void*>(c.image().data()));
    EXPECT_EQ(q.pixel(5, 0), qRgb(0, 0, 0));
    EXPECT_EQ(q.pixel(5, 1), qRgb(255, 255, 200));
    EXPECT_TRUE(asQImage(Image()).isNull());
}

TEST(QtImage, TheCanvasRatioGoesWithItsPicture) {
    Canvas c;
    c.setPixelRatio(2);
    c.resize(1500, 1500);
    const QImage q = asQImage(c.image());
    EXPECT_EQ(q.size(), QSize(200, 200));
    EXPECT_EQ(q.devicePixelRatio(), 2);
    EXPECT_EQ(q.deviceIndependentSize(), QSizeF(100, 100));
    EXPECT_EQ(reinterpret_cast<const void*>(q.constBits()),
              reinterpret_cast<const void*>(c.image().data()));
}

TEST(QtImage, APictureQtHoldsComesBackPixelForPixel) {
    QImage q(3, 2, QImage::Format_RGB32);
    q.fill(qRgb(10, 20, 30));
    q.setPixel(2, 1, qRgb(200, 100, 0));
    const Image img = fromQImage(q);
    ASSERT_EQ(img.width(), 3);
    ASSERT_EQ(img.height(), 2);
    EXPECT_EQ(img.pixel(0, 0), rgb(10, 20, 30));
    EXPECT_EQ(img.pixel(2, 1), rgb(200, 100, 0));
    // Another format is converted; the picture stays opaque.
    QImage gray(2, 2, QImage::Format_Grayscale8);
    gray.fill(128);
    EXPECT_EQ(fromQImage(gray).pixel(1, 1), rgb(128, 128, 128));
    EXPECT_TRUE(fromQImage(QImage()).isNull());
}

}  // namespace
