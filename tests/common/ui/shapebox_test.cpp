#include "common/ui/shapebox.h"

#include <gtest/gtest.h>

#include "common/canvas.h"
#include "common/random.h"
#include "common/shapearray.h"
#include "common/ui/qtimage.h"

namespace {

QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xff000000u; }

// A 100 x 100 pixel picture with a black bottom row, and two overlapping
// 40-pixel circles in front of a hidden shape 0.
struct Scene {
    Canvas picture;
    ShapeArray shapes;
    Scene() {
        picture.resize(1500, 1500);
        picture.clear(qRgb(192, 255, 255));
        picture.line(0, 1485, 1500, 1485, qRgb(0, 0, 0));
        shapes[0].visible = false;
        shapes[0].width = shapes[0].height = 1500;
        shapes[0].fill = shapes[0].border = qRgb(9, 9, 9);
        for (int i : {1, 2}) {
            shapes.create(i);
            shapes[i].visible = true;
            shapes[i].width = shapes[i].height = 600;
            shapes[i].top = 300;
        }
        shapes[1].left = 300;  // centre (40, 40) px
        shapes[2].left = 600;  // centre (60, 40) px, overlapping 1
        shapes[1].fill = qRgb(255, 0, 0);
        shapes[1].border = qRgb(0, 0, 255);
        shapes[2].fill = shapes[2].border = qRgb(0, 255, 0);
    }
    QRegion sync(ShapeBoxFrame& f, bool pictureChanged = false) {
        const QImage shown = asQImage(picture.image());
        return f.sync(qRgb(1, 2, 3), &shown, pictureChanged, shapes, 15.0);
    }
};

// Everything composed afresh: what every incremental sync must equal.
QImage fresh(Scene& s, QSize size, qreal ratio) {
    ShapeBoxFrame f;
    f.setGeometry(size, ratio);
    s.sync(f);
    return f.frame();
}

}  // namespace

TEST(ShapeBox, ThePictureThenTheVisibleShapesBackToFront) {
    Scene s;
    ShapeBoxFrame f;
    f.setGeometry(QSize(100, 100), 1);
    EXPECT_EQ(s.sync(f).boundingRect(), QRect(0, 0, 100, 100));  // all of it, the first time
    const QImage& img = f.frame();
    EXPECT_EQ(at(img, 50, 90), qRgb(192, 255, 255));  // the picture
    EXPECT_EQ(at(img, 50, 99), qRgb(0, 0, 0));
    EXPECT_EQ(at(img, 30, 40), qRgb(255, 0, 0));  // shape 1 alone
    EXPECT_EQ(at(img, 50, 40), qRgb(0, 255, 0));  // shape 2 in front
    EXPECT_EQ(at(img, 20, 40), qRgb(0, 0, 255));  // shape 1's border, its leftmost pixel
    EXPECT_EQ(at(img, 19, 40), qRgb(192, 255, 255));
    EXPECT_EQ(at(img, 5, 5), qRgb(192, 255, 255));  // shape 0 hidden

    EXPECT_TRUE(s.sync(f).isEmpty());  // nothing changed, nothing to repaint
    s.shapes.bringToFront(1);
    EXPECT_FALSE(s.sync(f).isEmpty());
    EXPECT_EQ(at(f.frame(), 50, 40), qRgb(255, 0, 0));
    s.shapes[1].visible = false;
    s.sync(f);
    EXPECT_EQ(at(f.frame(), 30, 40), qRgb(192, 255, 255));
    EXPECT_EQ(f.frame(), fresh(s, QSize(100, 100), 1));

    // Outside the picture the box shows its background.
    f.setGeometry(QSize(120, 100), 1);
    s.sync(f);
    EXPECT_EQ(at(f.frame(), 110, 50), qRgb(1, 2, 3));
}

TEST(ShapeBox, AMovedShapeRepaintsAroundItsOldAndNewPlaceOnly) {
    Scene s;
    ShapeBoxFrame f;
    f.setGeometry(QSize(100, 100), 1);
    s.sync(f);
    s.shapes[2].width = s.shapes[2].height = 90;  // 6 px, away from shape 1
    s.shapes[2].left = 1200;
    s.shapes[2].top = 1200;
    s.sync(f);
    s.shapes[2].left += 45;  // 3 px to the right
    const QRegion r = s.sync(f);
    EXPECT_TRUE(r.contains(QRect(80, 80, 9, 6)));
    EXPECT_FALSE(r.contains(QPoint(40, 40)));  // shape 1, which stayed
    EXPECT_FALSE(r.contains(QPoint(10, 90)));
    EXPECT_EQ(f.frame(), fresh(s, QSize(100, 100), 1));
}

TEST(ShapeBox, IncrementalSyncsEqualAFreshCompositionAtEveryRatio) {
    // Many circles that move, change size and colour, hide, come back and
    // change their stacking, some running off the box's edges; after every
    // sync the frame must be what composing everything anew gives.
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        Random rnd(5);
        Scene s;
        for (int i = 3; i < 60; ++i) s.shapes.create(i);
        auto shuffle = [&](int i) {
            Shape& sh = s.shapes[i];
            sh.left = float(rnd.next() * 1700 - 200);
            sh.top = float(rnd.next() * 1700 - 200);
            sh.width = sh.height = float(20 + rnd.next() * 300);
            sh.fill = qRgb(int(rnd.next() * 255), 80, 80);
            sh.border = qRgb(0, 0, int(rnd.next() * 255));
            sh.visible = rnd.next() < 0.9;
        };
        for (int i = 1; i < 60; ++i) shuffle(i);
        ShapeBoxFrame f;
        f.setGeometry(QSize(100, 100), ratio);
        s.sync(f);
        QImage shown = f.frame().copy();
        for (int round = 0; round < 30; ++round) {
            for (int i = 1; i < 60; ++i) {
                if (rnd.next() < 0.3) shuffle(i);
                if (rnd.next() < 0.05) s.shapes.bringToFront(i);
            }
            if (round == 10) s.picture.line(0, 750, 1500, 750, qRgb(200, 0, 0));
            const QRegion r = s.sync(f, round == 10);
            // What a paint of that region leaves on screen.
            QPainter p(&shown);
            f.paint(p, r);
            p.end();
            ASSERT_EQ(f.frame(), fresh(s, QSize(100, 100), ratio)) << round;
            ASSERT_EQ(shown, f.frame()) << round;
        }
    }
}

TEST(ShapeBox, CirclesAreDrawnInDevicePixels) {
    // A 4 x 4 box: the corners stay out, the rest is border with no inside.
    CircleSprite small = CircleSprite::make(4, 4, 1);
    ASSERT_EQ(small.rows.size(), 4u);
    EXPECT_EQ(small.rows[0].left, 1);
    EXPECT_EQ(small.rows[0].right, 2);
    EXPECT_EQ(small.rows[1].left, 0);
    EXPECT_EQ(small.rows[1].right, 3);
    EXPECT_EQ(small.rows[1].innerLeft, 1);
    EXPECT_EQ(small.rows[1].innerRight, 2);

    // A border of two device pixels is two pixels deep wherever it is cut.
    CircleSprite big = CircleSprite::make(40, 30, 2);
    for (int j = 0; j < 30; ++j) {
        const auto& r = big.rows[j];
        ASSERT_LE(r.left, r.right) << j;                // every row of the box is touched
        EXPECT_EQ(r.left, big.rows[29 - j].left) << j;  // symmetric
        EXPECT_EQ(r.left + r.right, 39) << j;
        if (j >= 2 && j <= 27) {
            EXPECT_GE(r.innerLeft - r.left, 2) << j;
        } else {
            EXPECT_GT(r.innerLeft, r.innerRight) << j;
        }
    }

    // At ratio 2 the box has twice the pixels, and the circle's edge steps by
    // one of them: it is not the ratio-1 circle with every pixel doubled.
    Scene s;
    ShapeBoxFrame f;
    f.setGeometry(QSize(100, 100), 2);
    s.sync(f);
    const QImage& img = f.frame();
    ASSERT_EQ(img.size(), QSize(200, 200));
    EXPECT_EQ(at(img, 40, 80), qRgb(0, 0, 255));  // the two-pixel border of shape 1
    EXPECT_EQ(at(img, 41, 80), qRgb(0, 0, 255));
    EXPECT_EQ(at(img, 42, 80), qRgb(255, 0, 0));
    EXPECT_EQ(at(img, 39, 80), qRgb(192, 255, 255));
    bool oddStep = false;
    for (int y = 40; y < 120 && !oddStep; ++y)
        for (int x = 40; x < 120; x += 2)
            if (img.pixel(x, y) != img.pixel(x + 1, y)) oddStep = true;
    EXPECT_TRUE(oddStep);
}
