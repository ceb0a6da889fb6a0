#include "common/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <random>

namespace {

constexpr Rgb kWhite = 0xffffffff, kBlack = 0xff000000;
constexpr Rgb kRed = 0xffff0000, kBlue = 0xff0000ff, kGreen = 0xff00ff00;
constexpr double kPi = std::numbers::pi;

// A canvas of w x h pixels at 15 twips per pixel, cleared to white.
Canvas blank(int w, int h) {
    Canvas c;
    c.resize(w * 15.0, h * 15.0);
    c.clear(kWhite);
    return c;
}

Rgb px(const Canvas& c, int x, int y) { return c.image().pixel(x, y); }

int count(const Canvas& c, Rgb colour) {
    int n = 0;
    for (int y = 0; y < c.image().height(); ++y)
        for (int x = 0; x < c.image().width(); ++x) n += px(c, x, y) == colour;
    return n;
}

}  // namespace

TEST(Canvas, TwipsToPixelsTiesToEven) {
    Canvas c;
    struct Case {
        double twips;
        int px;
    };
    const Case cases[] = {{0, 0},    {7.4, 0},    {7.5, 0},   {7.6, 1},    {22.5, 2},
                          {37.5, 2}, {52.5, 4},   {-7.5, 0},  {-22.5, -2}, {3650, 243},
                          {590, 39}, {6710, 447}, {8490, 566}};
    for (const auto& k : cases) {
        EXPECT_EQ(c.toPxX(k.twips), k.px) << k.twips;
        EXPECT_EQ(c.toPxY(k.twips), k.px) << k.twips;
    }
    Canvas coarse(20.0);
    EXPECT_EQ(coarse.toPxX(30), 2);
    EXPECT_EQ(coarse.toPxX(50), 2);
}

TEST(Canvas, SizePixelReadAndDirtyFlag) {
    Canvas c;
    c.resize(7300, 10000);
    EXPECT_EQ(c.image().width(), 487);
    EXPECT_EQ(c.image().height(), 667);
    c.clear(rgb(255, 255, 200));
    EXPECT_EQ(c.pixelAt(100, 100), rgb(255, 255, 200));
    EXPECT_EQ(c.pixelAt(-100, 100), rgb(255, 255, 200));  // outside: the background
    EXPECT_EQ(c.pixelAt(7300 + 15, 0), rgb(255, 255, 200));
    EXPECT_TRUE(c.takeDirty());
    EXPECT_FALSE(c.takeDirty());
    EXPECT_EQ(c.floodFill(-1, 0, rgb(255, 255, 200)), 0);
    EXPECT_FALSE(c.takeDirty());
    c.line(0, 0, 150, 0, kBlack);
    EXPECT_TRUE(c.takeDirty());
    EXPECT_EQ(c.pixelAt(75, 0), kBlack);
    EXPECT_EQ(c.pixelAt(75, 15), rgb(255, 255, 200));
}

// What a drawing reports as drawn holds every pixel it changed, and is not
// the whole picture for a small figure: a view composes only that part again.
TEST(Canvas, TheDrawnPartHoldsEveryChangedPixel) {
    struct Case {
        const char* what;
        void (*draw)(Canvas&);
    };
    const Case cases[] = {
        {"outline", [](Canvas& c) { c.ellipse(900, 900, 600, 300, kBlack); }},
        {"thick outline",
         [](Canvas& c) {
             c.setLineWidth(3);
             c.ellipse(900, 900, 600, 300, kBlack);
         }},
        {"filled",
         [](Canvas& c) {
             c.setFillSolid(true);
             c.setFillColor(rgb(0, 200, 0));
             c.ellipse(300, 1500, 200, 150, kBlack);
         }},
        {"arc", [](Canvas& c) { c.arc(900, 900, 450, 450, 0.5, 2.5, kBlack); }},
        {"line", [](Canvas& c) { c.line(1500, 300, 150, 1200, kBlack); }},
        {"off the edge", [](Canvas& c) { c.line(-300, 150, 300, 150, kBlack); }},
        {"flood fill",
         [](Canvas& c) {
             c.rect(150, 150, 600, 450, kBlack);
             c.setFillColor(rgb(200, 0, 0));
             c.floodFill(20, 20, rgb(255, 255, 255));
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Canvas c = blank(120, 120);
        c.takeDrawn();
        const Image before = c.image();
        k.draw(c);
        const PixelRect d = c.takeDrawn();
        int changed = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                if (c.image().pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    ASSERT_TRUE(x >= d.x1 && x < d.x2 && y >= d.y1 && y < d.y2) << x << "," << y;
                }
        EXPECT_GT(changed, 0);
        EXPECT_LT(d.width() * d.height(), 120 * 120);
        EXPECT_TRUE(c.takeDrawn().empty());
    }
}

TEST(Canvas, EllipsePixels) {
    Canvas c = blank(120, 120);
    // Centre (60, 60) px, radii 40 and 20 px.
    c.ellipse(900, 900, 600, 300, kBlack);
    for (auto [x, y] : {std::pair{20, 60}, {100, 60}, {60, 40}, {60, 80}})
        EXPECT_EQ(px(c, x, y), kBlack) << x << "," << y;
    for (auto [x, y] :
         {std::pair{19, 60}, {101, 60}, {60, 39}, {60, 81}, {60, 60}, {21, 60}, {22, 50}})
        EXPECT_EQ(px(c, x, y), kWhite) << x << "," << y;
    EXPECT_EQ(c.pixelAt(300, 900), kBlack);  // read back in twips

    // Width 2: the ring is two pixels thick across the axis.
    Canvas t = blank(120, 120);
    t.setLineWidth(2);
    t.ellipse(900, 900, 600, 300, kBlack);
    int run = 0;
    for (int x = 0; x < 60; ++x) run += px(t, x, 60) == kBlack;
    EXPECT_EQ(run, 2);

    // Solid fill style: filled with the fill colour, then outlined.
    Canvas s = blank(120, 120);
    s.setFillSolid(true);
    s.setFillColor(kGreen);
    s.ellipse(900, 900, 600, 300, kBlack);
    EXPECT_EQ(px(s, 60, 60), kGreen);
    EXPECT_EQ(px(s, 22, 60), kGreen);
    EXPECT_EQ(px(s, 20, 60), kBlack);
    EXPECT_EQ(px(s, 19, 60), kWhite);
    EXPECT_EQ(px(s, 5, 5), kWhite);
}

TEST(Canvas, ArcsRunCounterClockwiseAsSeen) {
    struct Case {
        double start, end;
        bool top, bottom, left, right;
    };
    const Case cases[] = {
        {kPi, 0, false, true, true, true},                // the lower half
        {0, kPi, true, false, true, true},                // the upper half
        {0, kPi / 2, true, false, false, true},           // a quarter, up and right
        {3 * kPi / 2, kPi / 2, true, true, false, true},  // through 0: the right half
        {0, 2 * kPi, true, true, true, true},             // a whole turn
    };
    for (const auto& k : cases) {
        Canvas c = blank(120, 120);
        c.arc(900, 900, 600, 300, k.start, k.end, kRed);
        EXPECT_EQ(px(c, 60, 40) == kRed, k.top) << k.start << " " << k.end;
        EXPECT_EQ(px(c, 60, 80) == kRed, k.bottom) << k.start << " " << k.end;
        EXPECT_EQ(px(c, 20, 60) == kRed, k.left) << k.start << " " << k.end;
        EXPECT_EQ(px(c, 100, 60) == kRed, k.right) << k.start << " " << k.end;
        EXPECT_EQ(px(c, 60, 60), kWhite);  // an arc is never filled
    }
    // A point only on the lower half, away from the axes.
    Canvas c = blank(120, 120);
    c.arc(900, 900, 600, 300, kPi, 0, kRed);
    int lowerRight = 0, upperRight = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 70; x < 120; ++x) {
            if (y > 60) lowerRight += px(c, x, y) == kRed;
            if (y < 60) upperRight += px(c, x, y) == kRed;
        }
    EXPECT_GT(lowerRight, 20);
    EXPECT_EQ(upperRight, 0);
}

// The property the vessel and tray fills rely on: the outline of an ellipse,
// at the widths in use, shuts its inside off from its outside.
TEST(Canvas, EllipseOutlinesClose) {
    int checked = 0;
    for (int width : {1, 2}) {
        for (double rxPx = 0.5; rxPx <= 30; rxPx += 0.5) {
            for (double aspect : {1.0, 0.1545, 0.5, 0.03, 2.0}) {
                for (double offset : {0.0, 7.5, 3.0}) {
                    Canvas c = blank(90, 150);
                    c.setLineWidth(width);
                    double cx = 45 * 15 + offset, cy = 75 * 15 + offset;
                    double rx = rxPx * 15, ry = rx * aspect;
                    c.ellipse(cx, cy, rx, ry, kBlack);
                    int x1 = c.toPxX(cx - rx) - 1, x2 = c.toPxX(cx + rx) + 1;
                    int y1 = c.toPxY(cy - ry) - 1, y2 = c.toPxY(cy + ry) + 1;
                    c.setFillColor(kRed);
                    int sx = c.toPxX(cx), sy = c.toPxY(cy);
                    if (c.floodFill(sx, sy, kWhite) == 0) continue;  // a ring with no inside
                    ++checked;
                    for (int y = 0; y < 150; ++y)
                        for (int x = 0; x < 90; ++x)
                            if (px(c, x, y) == kRed && (x < x1 || x > x2 || y < y1 || y > y2))
                                FAIL() << "leak at " << x << "," << y << " width " << width
                                       << " rx " << rx << " ry " << ry << " offset " << offset;
                }
            }
        }
    }
    EXPECT_GT(checked, 300);
}

TEST(Canvas, HalfArcsAndSideLinesCloseACylinder) {
    // One piece of the vessel as the model draws it at scale 1: rim ellipse at
    // width 2, the lower half of the bottom ellipse at 2 and its upper half at
    // 1, and two side lines at 2.
    Canvas c;
    c.resize(7300, 10000);
    const Rgb back = rgb(255, 255, 200), violet = rgb(150, 0, 255), surface = rgb(170, 255, 185);
    c.clear(back);
    const double lx = 6120, ly = 2000, ix = 590, iy = 2450, pr = 0.1545;
    c.setFillSolid(true);
    c.setFillColor(back);
    c.setLineWidth(2);
    c.ellipse(ix + lx / 2, iy, lx / 2, lx / 2 * pr, violet);
    c.arc(ix + lx / 2, iy + ly, lx / 2, lx / 2 * pr, kPi, 0, surface);
    c.setLineWidth(1);
    c.arc(ix + lx / 2, iy + ly, lx / 2, lx / 2 * pr, 0, kPi, surface);
    c.setLineWidth(2);
    c.line(ix, iy, ix, iy + ly, violet);
    c.line(ix + lx, iy, ix + lx, iy + ly, violet);

    const Rgb liquid = rgb(225, 255, 200), side = rgb(1, 2, 3);
    c.setFillColor(liquid);
    EXPECT_NE(c.floodFill(c.toPxX(ix + lx / 2), c.toPxY(iy + ly), c.pixelAt(ix + lx / 2, iy + ly)),
              0);
    c.setFillColor(side);
    EXPECT_NE(c.floodFill(c.toPxX(ix + 0.1 * lx), c.toPxY(iy + 0.5 * ly), back), 0);

    EXPECT_EQ(c.pixelAt(ix + lx / 2, iy + ly), liquid);
    EXPECT_EQ(c.pixelAt(ix + 0.1 * lx, iy + 0.5 * ly), side);
    EXPECT_EQ(c.pixelAt(ix + lx / 2, iy), back);  // inside the rim: not reached
    EXPECT_EQ(c.pixelAt(ix, iy + ly / 2), violet);
    EXPECT_EQ(c.pixelAt(ix + lx / 2, iy - lx / 2 * pr), violet);
    EXPECT_EQ(c.pixelAt(ix + lx / 2, iy + ly + lx / 2 * pr), surface);
    // Nothing outside the vessel changed.
    for (auto [x, y] :
         {std::pair{100.0, 3000.0}, {7000.0, 3000.0}, {3650.0, 9000.0}, {3650.0, 100.0}})
        EXPECT_EQ(c.pixelAt(x, y), back) << x << "," << y;
}

TEST(Canvas, FloodFillPaintsExactlyTheConnectedSurface) {
    Canvas c = blank(40, 40);
    c.rect(5 * 15, 5 * 15, 30 * 15, 30 * 15, kBlack);
    c.line(15 * 15, 15 * 15, 15 * 15, 15 * 15, rgb(255, 255, 254));  // near-white dot
    c.setFillColor(kBlue);
    EXPECT_NE(c.floodFill(10, 10, kWhite), 0);
    EXPECT_EQ(px(c, 6, 6), kBlue);
    EXPECT_EQ(px(c, 29, 29), kBlue);
    EXPECT_EQ(px(c, 15, 15), rgb(255, 255, 254));  // not exactly the seed's colour
    EXPECT_EQ(px(c, 5, 10), kBlack);               // the outline stops it
    EXPECT_EQ(px(c, 4, 10), kWhite);
    EXPECT_EQ(px(c, 0, 0), kWhite);
    EXPECT_EQ(count(c, kBlue), 24 * 24 - 1);

    // A seed of another colour, or off the picture, does nothing.
    c.setFillColor(kRed);
    EXPECT_EQ(c.floodFill(5, 5, kWhite), 0);
    EXPECT_EQ(c.floodFill(40, 0, kWhite), 0);
    EXPECT_EQ(c.floodFill(0, -1, kWhite), 0);
    EXPECT_EQ(count(c, kRed), 0);

    // Only 4-neighbours connect: a diagonal step does not.
    Canvas d = blank(20, 20);
    d.clear(kBlack);
    d.line(10 * 15, 10 * 15, 11 * 15, 11 * 15, kWhite);
    ASSERT_EQ(count(d, kWhite), 2);
    d.setFillColor(kRed);
    EXPECT_NE(d.floodFill(10, 10, kWhite), 0);
    EXPECT_EQ(px(d, 10, 10), kRed);
    EXPECT_EQ(px(d, 11, 11), kWhite);

    // Filling with the surface's own colour changes nothing and ends.
    d.setFillColor(kBlack);
    EXPECT_NE(d.floodFill(0, 0, kBlack), 0);
    EXPECT_EQ(count(d, kBlack), 400 - 2);
}

TEST(Canvas, FloodFillMatchesAPlainSearchOnNoisyPictures) {
    std::mt19937 gen(3);
    const Rgb colours[] = {kWhite, kBlack, kGreen};
    for (int round = 0; round < 20; ++round) {
        Canvas c = blank(50, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 50; ++x) {
                // Mostly white, so large and twisted surfaces appear.
                int k = gen() % 10 < 6 ? 0 : 1 + gen() % 2;
                c.line(x * 15, y * 15, x * 15, y * 15, colours[k]);
            }
        Image before = c.image();
        int sx = gen() % 50, sy = gen() % 30;
        Rgb surface = before.pixel(sx, sy);
        c.setFillColor(kRed);
        ASSERT_NE(c.floodFill(sx, sy, surface), 0);

        std::vector<char> reached(50 * 30, 0);
        std::deque<std::pair<int, int>> queue{{sx, sy}};
        reached[sy * 50 + sx] = 1;
        while (!queue.empty()) {
            auto [x, y] = queue.front();
            queue.pop_front();
            for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                if (nx < 0 || ny < 0 || nx >= 50 || ny >= 30 || reached[ny * 50 + nx]) continue;
                if (before.pixel(nx, ny) != surface) continue;
                reached[ny * 50 + nx] = 1;
                queue.emplace_back(nx, ny);
            }
        }
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 50; ++x)
                ASSERT_EQ(px(c, x, y), reached[y * 50 + x] ? kRed : before.pixel(x, y))
                    << "round " << round << " at " << x << "," << y;
    }
}

TEST(Canvas, LinesAtPixelWidths) {
    Canvas c = blank(40, 40);
    c.line(10 * 15, 5 * 15, 10 * 15, 30 * 15, kBlack);
    c.setLineWidth(2);
    c.line(20 * 15, 5 * 15, 20 * 15, 30 * 15, kBlack);
    c.setLineWidth(3);
    c.line(5 * 15, 35 * 15, 30 * 15, 35 * 15, kBlack);
    int thin = 0, wide = 0, wider = 0;
    for (int x = 0; x < 40; ++x) {
        thin += px(c, x, 20) == kBlack && x < 15;
        wide += px(c, x, 20) == kBlack && x >= 15;
    }
    for (int y = 32; y < 40; ++y) wider += px(c, 15, y) == kBlack;
    EXPECT_EQ(thin, 1);
    EXPECT_EQ(wide, 2);
    EXPECT_EQ(wider, 3);
    EXPECT_EQ(px(c, 10, 5), kBlack);  // both ends drawn
    EXPECT_EQ(px(c, 10, 30), kBlack);
    EXPECT_EQ(px(c, 10, 31), kWhite);
    // Far off the picture: nothing drawn, nothing breaks.
    c.line(-1e12, -1e12, 1e12, 1e12, kRed);
    c.ellipse(0, 0, 1e12, 1e12, kRed);
    c.arc(0, 0, 1e12, 5, 0, kPi, kRed);
    EXPECT_EQ(count(c, kRed), 0);
}

TEST(Canvas, AtAPixelRatioTheScreensOwnPixelsAreDrawn) {
    // The same drawing at ratio 1 and 2: at 2 the picture has twice the
    // pixels each way, lines are twice as wide, and an ellipse's edge steps
    // by one device pixel rather than by two.
    auto draw = [](double ratio) {
        Canvas c;
        c.setPixelRatio(ratio);
        c.resize(1500, 1500);
        c.clear(kWhite);
        c.setLineWidth(2);
        c.line(0, 300, 1500, 300, kBlack);
        c.setLineWidth(1);
        c.ellipse(750, 900, 600, 300, kRed);
        c.setFillColor(kBlue);
        c.floodFill(c.toPxX(750), c.toPxY(900), kWhite);
        return c;
    };
    const Canvas one = draw(1), two = draw(2);
    ASSERT_EQ(one.image().width(), 100);
    ASSERT_EQ(one.image().height(), 100);
    ASSERT_EQ(two.image().width(), 200);
    ASSERT_EQ(two.image().height(), 200);
    EXPECT_EQ(two.image().pixelRatio(), 2);
    EXPECT_EQ(two.deviceLineWidth(), 2);  // width 1 at ratio 2

    // The line: 2 pixels deep at ratio 1, 4 at ratio 2, at the same place.
    auto depth = [](const Canvas& c, int x) {
        int n = 0;
        for (int y = 0; y < c.image().height(); ++y) n += px(c, x, y) == kBlack;
        return n;
    };
    EXPECT_EQ(depth(one, 50), 2);
    EXPECT_EQ(depth(two, 100), 4);
    EXPECT_EQ(one.pixelAt(750, 300), kBlack);
    EXPECT_EQ(two.pixelAt(750, 300), kBlack);

    // The fill stays inside the outline at both ratios and reads the same in
    // twips; its pixels are four times as many.
    for (const Canvas* c : {&one, &two}) {
        EXPECT_EQ(c->pixelAt(750, 900), kBlue);
        EXPECT_EQ(c->pixelAt(100, 900), kWhite);
        EXPECT_EQ(c->pixelAt(750, 1400), kWhite);
    }
    EXPECT_NEAR(count(two, kBlue), 4.0 * count(one, kBlue), 0.1 * count(two, kBlue));
    // Somewhere along the outline two neighbouring device pixels differ: it
    // is not the ratio-1 picture with each pixel doubled.
    bool oddStep = false;
    for (int y = 70; y + 1 < 170 && !oddStep; y += 2)
        for (int x = 0; x < 200; ++x)
            if (px(two, x, y) != px(two, x, y + 1)) oddStep = true;
    EXPECT_TRUE(oddStep);
}
