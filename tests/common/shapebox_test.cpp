/*
 * Paints a picture with shapes over it into an image and reads single pixels to see what ended up
 * on top. Layout units are turned into pixels at 15 to one, and the stacking order of the shape
 * array decides which of two overlapping shapes is seen.
 */
#include "common/ui/shapebox.h"

#include <gtest/gtest.h>

#include "common/canvas.h"
#include "common/shapearray.h"

TEST(ShapeBox, PaintsThePictureThenVisibleShapesBackToFront) {
    Canvas picture;
    picture.resize(1500, 1500);  // 100 x 100 px
    picture.clear(qRgb(192, 255, 255));
    picture.line(0, 1485, 1500, 1485, qRgb(0, 0, 0));  // bottom row

    ShapeArray shapes;
    shapes[0].visible = false;
    shapes[0].left = shapes[0].top = 0;
    shapes[0].width = shapes[0].height = 1500;
    shapes[0].fill = shapes[0].border = qRgb(9, 9, 9);
    for (int i : {1, 2}) {
        shapes.create(i);
        // New elements start hidden, so each must be shown explicitly to be painted.
        shapes[i].visible = true;
        shapes[i].width = shapes[i].height = 600;  // 40 px
        shapes[i].top = 300;
    }
    // Shape 1 spans pixels 20 to 60 across and shape 2 spans 40 to 80. Column 50 therefore lies in
    // both, and column 30 only in shape 1.
    shapes[1].left = 300;  // centre (40, 40) px
    shapes[2].left = 600;  // centre (60, 40) px, overlapping 1
    shapes[1].fill = qRgb(255, 0, 0);
    shapes[1].border = qRgb(0, 0, 255);
    shapes[2].fill = shapes[2].border = qRgb(0, 255, 0);

    auto paint = [&] {
        QImage img(100, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        paintShapeBox(p, &picture, shapes, 15.0);
        return img;
    };
    QImage img = paint();
    EXPECT_EQ(img.pixel(50, 90), qRgb(192, 255, 255));  // the picture
    EXPECT_EQ(img.pixel(50, 99), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(30, 40), qRgb(255, 0, 0));    // shape 1 alone
    EXPECT_EQ(img.pixel(50, 40), qRgb(0, 255, 0));    // shape 2 in front
    EXPECT_EQ(img.pixel(20, 40), qRgb(0, 0, 255));    // shape 1's border
    EXPECT_EQ(img.pixel(5, 5), qRgb(192, 255, 255));  // shape 0 hidden

    shapes.bringToFront(1);
    img = paint();
    EXPECT_EQ(img.pixel(50, 40), qRgb(255, 0, 0));
    shapes[1].visible = false;
    img = paint();
    // Shape 2 starts at column 40, so with shape 1 hidden the picture shows through here.
    EXPECT_EQ(img.pixel(30, 40), qRgb(192, 255, 255));
}
