// The model program's start: the core's load with its vessel drawing; and the
// main window's work after each animation tick with 250 particles: the
// generic sync of menus, controls and timers, Caja's composed picture brought
// up to date, and the repaint of the shown window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/mixture.h"
#include "model/ui/mainwindow.h"

namespace {

// At 1024 x 768.
constexpr bench::Screen kScreen = bench::kScreens[0];

void BM_CoreLoad(benchmark::State& state) {
    for (auto _ : state) {
        bench::Started started(kScreen);
        benchmark::DoNotOptimize(started.m.world.scene.picture.image().data());
    }
}
BENCHMARK(BM_CoreLoad)->Unit(benchmark::kMicrosecond);

void BM_WindowSyncAfterTick(benchmark::State& state) {
    auto mix = std::make_unique<bench::Mixture>(kScreen);
    Tulvenes& m = mix->m;
    if (!mix->allFree()) {
        state.SkipWithError("the particles were not all released");
        return;
    }
    MainWindow window(m);
    window.resize(1024, 768);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        m.tmrRellotge_Timer();  // every circle moves
        state.ResumeTiming();
        window.syncAll();
        // The repaint the sync asked for, through the window's backing store.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
    }
    state.counters["particles"] = m.world.Solid1.dissolved + m.world.Solid2.dissolved;
}
BENCHMARK(BM_WindowSyncAfterTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
