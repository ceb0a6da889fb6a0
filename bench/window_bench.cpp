// The model program's start: the core's load with its vessel drawing; and the
// main window's work after each animation tick with 250 particles: the
// generic sync of menus, controls and timers, Caja's composed picture brought
// up to date, and the repaint of the shown window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "bench/mixture.h"
#include "model/ui/mainwindow.h"

namespace {

// The start at 1024 x 768.
constexpr bench::Screen kScreen = bench::kScreens[0];

void BM_CoreLoad(benchmark::State& state) {
    for (auto _ : state) {
        bench::Started started(kScreen);
        benchmark::DoNotOptimize(started.m.world.scene.picture.image().data());
    }
}
BENCHMARK(BM_CoreLoad)->Unit(benchmark::kMicrosecond);

// The window on the screen of the argument (bench::kScreens), filling it.
void BM_WindowSyncAfterTick(benchmark::State& state) {
    const bench::Screen& screen = bench::kScreens[state.range(0)];
    auto mix = std::make_unique<bench::Mixture>(screen);
    Tulvenes& m = mix->m;
    if (!mix->allFree()) {
        state.SkipWithError("the particles were not all released");
        return;
    }
    MainWindow window(m);
    window.resize(screen.width, screen.height);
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
    state.SetLabel(std::to_string(screen.width) + "x" + std::to_string(screen.height));
}
// The offscreen platform has no device pixel ratio of its own: screens at 1.
BENCHMARK(BM_WindowSyncAfterTick)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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
