// The launcher's gas: one tick of StepGas, and one paint of its picture box.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "common/shapearray.h"
#include "common/ui/shapebox.h"
#include "launcher/gasbox.h"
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

// One paint of the calibration's Caja (8000 twips, 533 pixels) with 400 circles.
void BM_PaintCaja400(benchmark::State& state) {
    Gas g(GasKind::Calibration, 400);
    QImage target(534, 534, QImage::Format_RGB32);
    for (auto _ : state) {
        target.fill(qRgb(192, 255, 255));
        QPainter p(&target);
        paintShapeBox(p, nullptr, g.shapes, 15.0);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PaintCaja400);

}  // namespace

BENCHMARK_MAIN();
