// The animation tick with the largest mixture (two soluble crystals of edge 5,
// 250 free particles), and one paint of the picture box with 250 circles.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "common/ui/shapebox.h"
#include "model/tulvenes.h"
#include "tests/support/fake_platform.h"

namespace {

struct Mixture {
    FakePlatform port;
    Random rnd{7};
    Tulvenes m{port, rnd};

    Mixture() {
        port.now = 36000;
        m.ApplyCalibration(std::string("100"));  // edge 5
        m.Load();
        m.MesclaESolid12_Click();
        m.MesclaS1Sol_Click();
        m.MesclaS2Sol_Click();
        m.MesclaDSolid_Click();
        // Until both crystals are used up: every particle is free.
        for (int k = 0; k < 1000 && (m.Falling1 || m.Dissolving1 || m.Dissolving2); ++k)
            m.tmrRellotge_Timer();
    }
};

void BM_TickWith250FreeParticles(benchmark::State& state) {
    auto mix = std::make_unique<Mixture>();
    Tulvenes& m = mix->m;
    if (m.Dissolved1 + m.Dissolved2 != 250) {
        state.SkipWithError("the particles were not all released");
        return;
    }
    for (auto _ : state) {
        m.tmrRellotge_Timer();
        benchmark::ClobberMemory();
    }
    state.counters["particles"] = m.Dissolved1 + m.Dissolved2;
}
BENCHMARK(BM_TickWith250FreeParticles)->Unit(benchmark::kMicrosecond);

void BM_PaintBoxWith250Circles(benchmark::State& state) {
    auto mix = std::make_unique<Mixture>();
    Tulvenes& m = mix->m;
    const double tpp = m.CajaPicture.twipsPerPixel();
    QImage target(m.CajaPicture.image().size(), QImage::Format_RGB32);
    int shown = 0;
    for (int i = 0; i < kSlots; ++i) shown += m.Cercle.exists(i) && m.Cercle[i].visible;
    for (auto _ : state) {
        QPainter p(&target);
        paintShapeBox(p, &m.CajaPicture, m.Cercle, tpp);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["circles"] = shown;
}
BENCHMARK(BM_PaintBoxWith250Circles)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
