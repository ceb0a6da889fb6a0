// The model program's start: the core's load with its vessel drawing; and the
// main window's work after each animation tick with 250 particles: the
// generic sync of menus, controls and timers, Caja's composed picture brought
// up to date, and the repaint of the shown window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"
#include "tests/support/fake_platform.h"

namespace {

void BM_CoreLoad(benchmark::State& state) {
    FakePlatform port;
    for (auto _ : state) {
        Random rnd{7};
        Tulvenes core(port, rnd);
        core.ApplyScreenScale(15360, 11520);
        core.world.ApplyCalibration(std::string("100"));
        core.Load();
        benchmark::DoNotOptimize(core.world.scene.picture.image().data());
    }
}
BENCHMARK(BM_CoreLoad)->Unit(benchmark::kMicrosecond);

void BM_WindowSyncAfterTick(benchmark::State& state) {
    FakePlatform port;
    port.now = 36000;
    Random rnd{7};
    Tulvenes m(port, rnd);
    m.ApplyScreenScale(15360, 11520);
    m.world.ApplyCalibration(std::string("100"));  // edge 5
    m.Load();
    m.world.ChooseSolid(3);
    m.world.SetSolubility(1, kSoluble);
    m.world.SetSolubility(2, kSoluble);
    m.world.DropSolids();
    for (int k = 0; k < 1000 && (m.world.Solid1.falling || m.world.Solid1.dissolving ||
                                 m.world.Solid2.dissolving);
         ++k)
        m.tmrRellotge_Timer();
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
