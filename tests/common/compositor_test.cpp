#include "common/compositor.h"

#include <gtest/gtest.h>

#include "common/canvas.h"
#include "common/random.h"
#include "common/shapearray.h"

namespace {

Rgb at(const Image& img, int x, int y) { return img.pixel(x, y) | 0xff000000u; }

// A 100 x 100 pixel picture with a black bottom row, and two overlapping
// 40-pixel circles in front of a hidden shape 0.
struct Scene {
    Canvas picture;
    ShapeArray shapes;
    explicit Scene(double ratio = 1) {
        picture.setPixelRatio(ratio);
        picture.resize(1500, 1500);
        picture.clear(rgb(192, 255, 255));
        picture.line(0, 1485, 1500, 1485, rgb(0, 0, 0));
        shapes[0].visible = false;
        shapes[0].width = shapes[0].height = 1500;
        shapes[0].fill = shapes[0].border = rgb(9, 9, 9);
        for (int i : {1, 2}) {
            shapes.create(i);
            shapes[i].visible = true;
            shapes[i].width = shapes[i].height = 600;
            shapes[i].top = 300;
        }
        shapes[1].left = 300;  // centre (40, 40) px
        shapes[2].left = 600;  // centre (60, 40) px, overlapping 1
        shapes[1].fill = rgb(255, 0, 0);
        shapes[1].border = rgb(0, 0, 255);
        shapes[2].fill = shapes[2].border = rgb(0, 255, 0);
    }
    const std::vector<PixelRect>& sync(Compositor& c) {
        return c.sync(rgb(1, 2, 3), &picture.image(), picture.takeDrawn(), shapes, 15.0);
    }
};

// Everything composed afresh: what every incremental sync must equal.
Image fresh(Scene& s, int w, int h, double ratio,
            Compositor::Order order = Compositor::Order::Argb) {
    Compositor c(order);
    c.setGeometry(w, h, ratio);
    c.sync(rgb(1, 2, 3), &s.picture.image(), PixelRect{}, s.shapes, 15.0);
    return c.frame();
}

bool covers(const std::vector<PixelRect>& rects, int x, int y) {
    for (const PixelRect& r : rects)
        if (x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2) return true;
    return false;
}

}  // namespace

TEST(Compositor, ThePictureThenTheVisibleShapesBackToFront) {
    Scene s;
    Compositor c;
    c.setGeometry(100, 100, 1);
    const std::vector<PixelRect> first = s.sync(c);
    ASSERT_EQ(first.size(), 1u);  // all of it, the first time
    EXPECT_EQ(first[0], (PixelRect{0, 0, 100, 100}));
    const Image& img = c.frame();
    EXPECT_EQ(at(img, 50, 90), rgb(192, 255, 255));  // the picture
    EXPECT_EQ(at(img, 50, 99), rgb(0, 0, 0));
    EXPECT_EQ(at(img, 30, 40), rgb(255, 0, 0));  // shape 1 alone
    EXPECT_EQ(at(img, 50, 40), rgb(0, 255, 0));  // shape 2 in front
    EXPECT_EQ(at(img, 20, 40), rgb(0, 0, 255));  // shape 1's border, its leftmost pixel
    EXPECT_EQ(at(img, 19, 40), rgb(192, 255, 255));
    EXPECT_EQ(at(img, 5, 5), rgb(192, 255, 255));  // shape 0 hidden

    EXPECT_TRUE(s.sync(c).empty());  // nothing changed, nothing to copy
    s.shapes.bringToFront(1);
    EXPECT_FALSE(s.sync(c).empty());
    EXPECT_EQ(at(c.frame(), 50, 40), rgb(255, 0, 0));
    s.shapes[1].visible = false;
    s.sync(c);
    EXPECT_EQ(at(c.frame(), 30, 40), rgb(192, 255, 255));
    EXPECT_EQ(c.frame(), fresh(s, 100, 100, 1));

    // Outside the picture the box shows its background.
    c.setGeometry(120, 100, 1);
    s.sync(c);
    EXPECT_EQ(at(c.frame(), 110, 50), rgb(1, 2, 3));
}

TEST(Compositor, OnlyWhatMovedOrWasDrawnIsComposedAgain) {
    Scene s;
    Compositor c;
    c.setGeometry(200, 200, 1);
    s.sync(c);
    s.shapes[2].width = s.shapes[2].height = 90;  // 6 px, away from shape 1
    s.shapes[2].left = 1200;
    s.shapes[2].top = 1200;
    s.sync(c);
    s.shapes[2].left += 45;  // 3 px to the right
    std::vector<PixelRect> r = s.sync(c);
    EXPECT_TRUE(covers(r, 80, 80) && covers(r, 88, 85));
    EXPECT_FALSE(covers(r, 40, 40));  // shape 1, which stayed
    EXPECT_FALSE(covers(r, 10, 90));
    EXPECT_EQ(c.frame(), fresh(s, 200, 200, 1));

    // A line drawn on the picture: the tiles under it, and nothing far away.
    s.picture.line(1050, 1425, 1200, 1425, rgb(200, 0, 0));  // (70..80, 95) px
    r = s.sync(c);
    EXPECT_TRUE(covers(r, 75, 95));
    EXPECT_FALSE(covers(r, 40, 40));
    EXPECT_FALSE(covers(r, 10, 10));
    EXPECT_EQ(c.frame(), fresh(s, 200, 200, 1));
    EXPECT_TRUE(s.sync(c).empty());

    // Another picture, or another background, composes everything.
    s.picture.resize(1500, 1500);
    s.picture.takeDrawn();
    r = c.sync(rgb(1, 2, 3), &s.picture.image(), PixelRect{}, s.shapes, 15.0);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (PixelRect{0, 0, 200, 200}));
    r = c.sync(rgb(1, 2, 4), &s.picture.image(), PixelRect{}, s.shapes, 15.0);
    ASSERT_EQ(r.size(), 1u);
}

TEST(Compositor, IncrementalSyncsEqualAFreshCompositionAtEveryRatioAndOrder) {
    // Many circles that move, change size and colour, hide, come back and
    // change their stacking, some running off the box's edges, while the
    // picture is drawn on; after every sync the frame must be what composing
    // everything anew gives, and copying only the changed part of it to a
    // screen leaves the screen equal to it.
    for (double ratio : {1.0, 2.0, 1.5})
        for (Compositor::Order order : {Compositor::Order::Argb, Compositor::Order::Rgba}) {
            SCOPED_TRACE(ratio);
            SCOPED_TRACE(order == Compositor::Order::Rgba ? "rgba" : "argb");
            Random rnd(5);
            Scene s(ratio);
            for (int i = 3; i < 60; ++i) s.shapes.create(i);
            auto shuffle = [&](int i) {
                Shape& sh = s.shapes[i];
                sh.left = float(rnd.next() * 1700 - 200);
                sh.top = float(rnd.next() * 1700 - 200);
                sh.width = sh.height = float(20 + rnd.next() * 300);
                sh.fill = rgb(int(rnd.next() * 255), 80, 80);
                sh.border = rgb(0, 0, int(rnd.next() * 255));
                sh.visible = rnd.next() < 0.9;
            };
            for (int i = 1; i < 60; ++i) shuffle(i);
            Compositor c(order);
            c.setGeometry(100, 100, ratio);
            s.sync(c);
            Image screen = c.frame();
            for (int round = 0; round < 30; ++round) {
                for (int i = 1; i < 60; ++i) {
                    if (rnd.next() < 0.3) shuffle(i);
                    if (rnd.next() < 0.05) s.shapes.bringToFront(i);
                }
                if (round == 10) s.picture.line(0, 750, 1500, 750, rgb(200, 0, 0));
                if (round == 20) {
                    s.picture.setFillSolid(true);
                    s.picture.setFillColor(rgb(0, 90, 0));
                    s.picture.ellipse(300, 1200, 200, 100, rgb(0, 0, 0));
                }
                s.sync(c);
                for (const PixelRect& r : c.changedPixels())
                    for (int y = r.y1; y < r.y2; ++y)
                        for (int x = r.x1; x < r.x2; ++x)
                            screen.setPixel(x, y, c.frame().pixel(x, y));
                ASSERT_EQ(c.frame(), fresh(s, 100, 100, ratio, order)) << round;
                ASSERT_EQ(screen, c.frame()) << round;
            }
        }
}

TEST(Compositor, ACanvasOrderFrameHoldsTheSamePixelsAsBytes) {
    Scene s;
    const Image argb = fresh(s, 100, 100, 1);
    const Image rgba = fresh(s, 100, 100, 1, Compositor::Order::Rgba);
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 100; x += 3) {
            const Rgb a = argb.pixel(x, y), b = rgba.pixel(x, y);
            EXPECT_EQ(redOf(a), blueOf(b));
            EXPECT_EQ(greenOf(a), greenOf(b));
            EXPECT_EQ(blueOf(a), redOf(b));
            EXPECT_EQ(alphaOf(b), 255);
        }
}

TEST(Compositor, CirclesAreDrawnInDevicePixels) {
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
    Scene s(2);
    const Image img = fresh(s, 100, 100, 2);
    ASSERT_EQ(img.width(), 200);
    ASSERT_EQ(img.height(), 200);
    EXPECT_EQ(at(img, 40, 80), rgb(0, 0, 255));  // the two-pixel border of shape 1
    EXPECT_EQ(at(img, 41, 80), rgb(0, 0, 255));
    EXPECT_EQ(at(img, 42, 80), rgb(255, 0, 0));
    EXPECT_EQ(at(img, 39, 80), rgb(192, 255, 255));
    bool oddStep = false;
    for (int y = 40; y < 120 && !oddStep; ++y)
        for (int x = 40; x < 120; x += 2)
            if (img.pixel(x, y) != img.pixel(x + 1, y)) oddStep = true;
    EXPECT_TRUE(oddStep);
}
