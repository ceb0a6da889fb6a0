// The launcher's gas: one tick of StepGas, and one paint of its picture box.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "common/shapearray.h"
#include "common/ui/shapebox.h"
#include "launcher/gasbox.h"
#include "launcher/menu.h"
#include "launcher/watertexture.h"
#include "tests/support/fake_platform.h"

namespace {

struct Gas {
    Gas(GasKind kind, int16_t n) : box(kind, shapes, rnd, port) {
        for (int i = 1; i < kGasShapes; ++i) shapes.create(i);
        rnd.seed(11);
        box.Configure(1, n);
        box.PlaceParticles();
    }
    FakePlatform port;
    Random rnd;
    ShapeArray shapes{kGasShapes};
    GasBox box;
};

void BM_StepGas(benchmark::State& state, GasKind kind) {
    Gas g(kind, static_cast<int16_t>(state.range(0)));
    for (auto _ : state) {
        g.box.StepGas();
        benchmark::DoNotOptimize(g.box.PosX[0]);
    }
    const double n = double(state.range(0));
    state.counters["pairs"] = n * (n - 1) / 2;
}
BENCHMARK_CAPTURE(BM_StepGas, calibration, GasKind::Calibration)->Arg(100)->Arg(400);
BENCHMARK_CAPTURE(BM_StepGas, menu, GasKind::Menu)->Arg(100)->Arg(400);

// One paint of a gas box after a tick that moved every circle, as its window
// does it: the composed box brought up to date and its changed part copied.
// The calibration's Caja is 8000 twips (533 pixels) with 400 circles; the
// menu window's is 3400 twips with its 100.
void BM_PaintCajaAfterTick(benchmark::State& state, GasKind kind, int n, int side) {
    Gas g(kind, static_cast<int16_t>(n));
    const QRgb back = kind == GasKind::Calibration ? qRgb(192, 255, 255) : qRgb(175, 255, 210);
    ShapeBoxFrame frame;
    frame.setGeometry(QSize(side, side), 1);
    frame.sync(back, nullptr, PixelRect{}, g.shapes, 15.0);
    QImage screen(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        g.box.StepGas();
        state.ResumeTiming();
        const QRegion changed = frame.sync(back, nullptr, PixelRect{}, g.shapes, 15.0);
        QPainter p(&screen);
        p.setClipRegion(changed);  // as a paint event has it
        frame.paint(p, changed);
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK_CAPTURE(BM_PaintCajaAfterTick, calibration400, GasKind::Calibration, 400, 533)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintCajaAfterTick, menu100, GasKind::Menu, 100, 227)
    ->Unit(benchmark::kMicrosecond);

// The menu window's water drawn for a whole screen once, at its first paint.
void BM_WaterForWindow(benchmark::State& state) {
    for (auto _ : state) {
        const Image water = makeWaterTexture(int(state.range(0)), int(state.range(1)));
        benchmark::DoNotOptimize(water.data());
    }
}
BENCHMARK(BM_WaterForWindow)
    ->Args({1152, 864})
    ->Args({1920, 1080})
    ->Args({2560, 1440})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
