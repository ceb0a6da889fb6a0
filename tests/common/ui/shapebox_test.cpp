#include "common/ui/shapebox.h"

#include <gtest/gtest.h>

#include "common/canvas.h"
#include "common/shapearray.h"

// The desktop's frame repaints what the compositor changed: painting only that
// region over what the screen showed, clipped to it as a paint event is, leaves
// the screen equal to the frame, at every ratio, also for a picture kept at
// another ratio than the screen's.
TEST(ShapeBox, PaintingTheChangedRegionLeavesTheScreenEqualToTheFrame) {
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        for (double pictureRatio : {ratio, 1.0}) {
            Canvas picture;
            picture.setPixelRatio(pictureRatio);
            picture.resize(4500, 1500);
            picture.clear(qRgb(192, 255, 255));
            // Two circles far apart, so that a repaint has several pieces.
            ShapeArray shapes;
            for (int i : {1, 2}) {
                shapes.create(i);
                shapes[i].visible = true;
                shapes[i].width = shapes[i].height = 300;
                shapes[i].fill = qRgb(255, 0, 0);
                shapes[i].border = qRgb(0, 0, 255);
            }
            shapes[2].left = 3600;
            ShapeBoxFrame f;
            f.setGeometry(QSize(300, 100), ratio);
            const QRegion all =
                f.sync(qRgb(1, 2, 3), &picture.image(), picture.takeDrawn(), shapes, 15);
            EXPECT_EQ(all.boundingRect(), QRect(0, 0, 300, 100));
            QImage shown = f.frame().copy();
            ASSERT_EQ(shown.size(), QSize(300, 100) * ratio);
            for (int step = 0; step < 5; ++step) {
                shapes[1].left += 200;
                shapes[1].top += 150;
                shapes[2].top += 250;
                if (step == 2) picture.line(0, 750, 4500, 750, qRgb(200, 0, 0));
                const QRegion r =
                    f.sync(qRgb(1, 2, 3), &picture.image(), picture.takeDrawn(), shapes, 15);
                EXPECT_FALSE(r.isEmpty());
                if (pictureRatio == ratio) {
                    EXPECT_NE(r.boundingRect(), QRect(0, 0, 300, 100)) << "only what changed";
                }
                if (pictureRatio == ratio && step < 3) {
                    EXPECT_GT(r.rectCount(), 1) << step;
                }
                QPainter p(&shown);
                p.setClipRegion(r);
                f.paint(p, r);
                p.end();
                ASSERT_EQ(shown, f.frame()) << step;
            }
            if (pictureRatio == ratio) {
                EXPECT_TRUE(f.sync(qRgb(1, 2, 3), &picture.image(), picture.takeDrawn(), shapes, 15)
                                .isEmpty());
            }
        }
    }
}
