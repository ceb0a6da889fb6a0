#include "common/ui/shapebox.h"

#include <gtest/gtest.h>

#include "common/canvas.h"
#include "common/shapearray.h"

// The desktop's frame repaints what the compositor changed: painting only that
// region over what the screen showed leaves the screen equal to the frame, at
// every ratio, also for a picture kept at another ratio than the screen's.
TEST(ShapeBox, PaintingTheChangedRegionLeavesTheScreenEqualToTheFrame) {
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        for (double pictureRatio : {ratio, 1.0}) {
            Canvas picture;
            picture.setPixelRatio(pictureRatio);
            picture.resize(1500, 1500);
            picture.clear(qRgb(192, 255, 255));
            ShapeArray shapes;
            shapes.create(1);
            shapes[1].visible = true;
            shapes[1].width = shapes[1].height = 300;
            shapes[1].fill = qRgb(255, 0, 0);
            shapes[1].border = qRgb(0, 0, 255);
            ShapeBoxFrame f;
            f.setGeometry(QSize(100, 100), ratio);
            const QRegion all =
                f.sync(qRgb(1, 2, 3), &picture.image(), picture.takeDrawn(), shapes, 15);
            EXPECT_EQ(all.boundingRect(), QRect(0, 0, 100, 100));
            QImage shown = f.frame().copy();
            ASSERT_EQ(shown.size(), QSize(100, 100) * ratio);
            for (int step = 0; step < 5; ++step) {
                shapes[1].left += 200;
                shapes[1].top += 150;
                if (step == 2) picture.line(0, 750, 1500, 750, qRgb(200, 0, 0));
                const QRegion r =
                    f.sync(qRgb(1, 2, 3), &picture.image(), picture.takeDrawn(), shapes, 15);
                EXPECT_FALSE(r.isEmpty());
                if (pictureRatio == ratio) {
                    EXPECT_NE(r.boundingRect(), QRect(0, 0, 100, 100)) << "only what changed";
                }
                QPainter p(&shown);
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
