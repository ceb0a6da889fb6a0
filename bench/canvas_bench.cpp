// The picture work of one stirring tick: the liquid column redrawn with its
// three flood fills, on the largest box (scale 1.125), and its pieces alone.
#include <benchmark/benchmark.h>

#include <numbers>

#include "common/canvas.h"
#include "common/random.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double f = 1.125;
const Rgb back = rgb(255, 255, 200), violet = rgb(150, 0, 255), surface = rgb(170, 255, 185),
          liquid = rgb(225, 255, 200);

Canvas bigBox() {
    Canvas c;
    c.resize(8212.5, 10000 * f);
    c.clear(back);
    return c;
}

// One cylinder piece: rim ellipse, two half arcs, two side lines, three fills.
void liquidPiece(Canvas& c, Rgb fill) {
    const double lx = 6000 * f * 1.02, ly = 4000 * f * 1.01, ix = 14 * 20 * f + 506.25;
    const double iy = 2000 * f + 2000 * f + 506.25, pr = 0.1545, ry = lx / 2 * pr;
    c.setFillSolid(true);
    c.setLineWidth(2);
    c.ellipse(ix + lx / 2, iy, lx / 2, ry, surface);
    c.arc(ix + lx / 2, iy + ly, lx / 2, ry, kPi, 0, violet);
    c.setLineWidth(1);
    c.arc(ix + lx / 2, iy + ly, lx / 2, ry, 0, kPi, violet);
    c.setLineWidth(2);
    c.line(ix, 0.9 * iy, ix, iy + ly, violet);
    c.line(ix + lx, 0.9 * iy, ix + lx, iy + ly, violet);
    for (auto [x, y] :
         {std::pair{ix + lx / 2, iy}, {ix + lx / 2, iy + ly}, {ix + 0.1 * lx, iy + 0.5 * ly}}) {
        Rgb seed = c.pixelAt(x, y);
        c.setFillColor(fill);
        c.floodFill(c.toPxX(x), c.toPxY(y), seed);
    }
}

void BM_RedrawLiquid(benchmark::State& state) {
    Canvas c = bigBox();
    liquidPiece(c, liquid);
    bool flip = false;
    for (auto _ : state) {
        // Alternate the colour so every fill repaints the whole column.
        liquidPiece(c, flip ? liquid : rgb(225, 255, 150));
        flip = !flip;
        benchmark::DoNotOptimize(c.image().data());
    }
}
BENCHMARK(BM_RedrawLiquid)->Unit(benchmark::kMicrosecond);

void BM_EllipseOutlineWidth2(benchmark::State& state) {
    Canvas c = bigBox();
    c.setLineWidth(2);
    for (auto _ : state) c.ellipse(4000, 5000, 3442.5, 531.9, violet);
}
BENCHMARK(BM_EllipseOutlineWidth2)->Unit(benchmark::kMicrosecond);

void BM_FloodFillWholeBox(benchmark::State& state) {
    Canvas c = bigBox();
    bool flip = false;
    for (auto _ : state) {
        c.setFillColor(flip ? back : liquid);
        c.floodFill(10, 10, flip ? liquid : back);
        flip = !flip;
    }
    state.SetItemsProcessed(state.iterations() * c.image().width() * c.image().height());
}
BENCHMARK(BM_FloodFillWholeBox)->Unit(benchmark::kMicrosecond);

void BM_RandomNext(benchmark::State& state) {
    Random r(1);
    for (auto _ : state) benchmark::DoNotOptimize(r.next());
}
BENCHMARK(BM_RandomNext);

}  // namespace

BENCHMARK_MAIN();
