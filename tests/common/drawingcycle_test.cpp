// A drawing repeated round a cycle: whether it is drawn or painted from the
// cycle, the picture, the drawn part and the pen come out as a full drawing
// leaves them.
#include "common/drawingcycle.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/canvas.h"

namespace {

const Rgb kBack = rgb(255, 255, 200), kRim = rgb(150, 0, 255);
const Rgb kA = rgb(225, 255, 200), kB = rgb(225, 255, 150);

// A rim and a cross filled by flood fill, as the liquid is: the fill takes
// the colour that is under the seed, so the result depends on the picture.
void Piece(Canvas& c, Rgb fill) {
    c.setFillSolid(true);
    c.setLineWidth(2);
    c.ellipse(1500, 1200, 1100, 700, kRim);
    c.setLineWidth(1);
    c.line(400, 1200, 2600, 1200, kRim);
    c.setFillColor(fill);
    c.floodFill(c.toPxX(1500), c.toPxY(900), c.pixelAt(1500, 900));
    c.floodFill(c.toPxX(1500), c.toPxY(1500), c.pixelAt(1500, 1500));
}

Canvas Picture(double ratio) {
    Canvas c;
    c.setPixelRatio(ratio);
    c.resize(3000, 2400);
    c.clear(kBack);
    c.setFillColor(kA);
    return c;
}

struct Run {
    Image image;
    PixelRect drawn;
    Rgb fill;
    int width;
};

Run After(Canvas& c) { return {c.image(), c.takeDrawn(), c.fillColor(), c.lineWidth()}; }

void ExpectSame(const Run& a, const Run& b, int step) {
    EXPECT_TRUE(a.image == b.image) << step;
    EXPECT_EQ(a.drawn, b.drawn) << step;
    EXPECT_EQ(a.fill, b.fill) << step;
    EXPECT_EQ(a.width, b.width) << step;
}

// What comes between two runs: nothing, a drawing, or a pen change.
enum class Between { Nothing, Drawing, Pen };

TEST(DrawingCycle, PaintsWhatTheFullDrawingWouldAndOnlyWhileThePictureIsItsOwn) {
    struct Case {
        double ratio;
        Between between;
        bool replays;
    };
    const Case cases[] = {{1, Between::Nothing, true},
                          {2, Between::Nothing, true},
                          {1, Between::Drawing, false},
                          {1, Between::Pen, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "ratio " << k.ratio << " case " << static_cast<int>(k.between));
        Canvas plain = Picture(k.ratio), cycled = Picture(k.ratio);
        DrawingCycle cycle;
        int replayed = 0;
        for (int step = 0; step < 8; ++step) {
            const Rgb fill = step % 2 ? kA : kB;
            for (Canvas* c : {&plain, &cycled}) {
                if (k.between == Between::Drawing) c->line(100, 100 + step * 15, 600, 100, kRim);
                if (k.between == Between::Pen) c->setLineWidth(3);
            }
            Piece(plain, fill);
            cycle.run(cycled, {double(fill)}, [&] { Piece(cycled, fill); });
            replayed += cycle.replayed();
            ExpectSame(After(plain), After(cycled), step);
        }
        // Found after three full drawings.
        EXPECT_EQ(replayed, k.replays ? 5 : 0);
    }
}

TEST(DrawingCycle, AnotherKeyOrAnotherPictureIsDrawnInFull) {
    Canvas plain = Picture(1), cycled = Picture(1);
    DrawingCycle cycle;
    auto step = [&](Rgb fill, Rgb key) {
        Piece(plain, fill);
        cycle.run(cycled, {double(key)}, [&] { Piece(cycled, fill); });
        ExpectSame(After(plain), After(cycled), 0);
        return cycle.replayed();
    };
    for (int i = 0; i < 4; ++i) step(i % 2 ? kA : kB, i % 2 ? kA : kB);
    EXPECT_TRUE(step(kB, kB));
    // The same colour again is not the cycle's next step.
    EXPECT_FALSE(step(kB, kB));
    // A third colour.
    EXPECT_FALSE(step(rgb(0, 0, 255), rgb(0, 0, 255)));
    // The same pixels and revision on another picture.
    for (int i = 0; i < 4; ++i) step(i % 2 ? kA : kB, i % 2 ? kA : kB);
    Canvas copy = cycled;
    EXPECT_FALSE(copy.image().key() == cycled.image().key());
    Piece(plain, kB);
    cycle.run(copy, {double(kB)}, [&] { Piece(copy, kB); });
    EXPECT_FALSE(cycle.replayed());
    EXPECT_TRUE(copy.image() == plain.image());
}

}  // namespace
