// The animation tick with the largest mixture (two soluble crystals of edge 5,
// 250 free particles), and the paint of the picture box with its 250 circles,
// on screens of several sizes and pixel densities.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "bench/mixture.h"
#include "common/twips.h"
#include "common/ui/shapebox.h"

namespace {

using bench::kScreens;
using bench::Mixture;
using bench::Screen;

void label(benchmark::State& state, const Screen& s, const Tulvenes& m) {
    state.SetLabel(std::to_string(s.width) + "x" + std::to_string(s.height) + "@" +
                   std::to_string(int(s.ratio)) + " f=" + std::to_string(m.world.ScaleFactor));
}

void BM_TickWith250FreeParticles(benchmark::State& state) {
    const Screen& s = kScreens[state.range(0)];
    auto mix = std::make_unique<Mixture>(s);
    Tulvenes& m = mix->m;
    if (!mix->allFree()) {
        state.SkipWithError("the particles were not all released");
        return;
    }
    for (auto _ : state) {
        m.tmrRellotge_Timer();
        benchmark::ClobberMemory();
    }
    label(state, s, m);
}
BENCHMARK(BM_TickWith250FreeParticles)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// One tick of the same mixture while it is stirred: the particles scattered
// and the liquid redrawn in its other colour. The clock stands still, so the
// stirring never ends.
void BM_TickStirring(benchmark::State& state) {
    const Screen& s = kScreens[state.range(0)];
    auto mix = std::make_unique<Mixture>(s);
    Tulvenes& m = mix->m;
    m.handle(FormEvent::Menu, "AccionsAgitar");
    m.tmrRellotge_Timer();
    if (m.world.StirState != kStirring) {
        state.SkipWithError("the mixture is not being stirred");
        return;
    }
    for (auto _ : state) {
        m.tmrRellotge_Timer();
        benchmark::ClobberMemory();
    }
    label(state, s, m);
}
BENCHMARK(BM_TickStirring)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Caja of the mixture with all 250 particles free, composed once, and the
// screen's pixels it is copied to.
struct CajaPaint {
    Mixture mix;
    Tulvenes& m = mix.m;
    const Control& caja = m.ctl("Caja");
    const QSize size{twipsToPx(caja.width), twipsToPx(caja.height)};
    ShapeBoxFrame frame;
    QImage screen;

    explicit CajaPaint(const Screen& s) : mix(s), screen(size * s.ratio, QImage::Format_RGB32) {
        frame.setGeometry(size, s.ratio);
        screen.setDevicePixelRatio(s.ratio);
        m.world.scene.picture.takeDrawn();
        frame.sync(caja.back, &m.world.scene.picture.image(), PixelRect{}, m.world.scene.circles,
                   15.0);
    }
};

// One paint of Caja after a tick that moved all 250 particles, as the window
// does it: the composed picture (background, persistent picture, circles)
// brought up to date, then the changed part copied to the screen's pixels.
void BM_PaintCajaAfterTick(benchmark::State& state) {
    const Screen& s = kScreens[state.range(0)];
    auto paint = std::make_unique<CajaPaint>(s);
    Tulvenes& m = paint->m;
    double pixels = 0, pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.tmrRellotge_Timer();  // every circle moves
        state.ResumeTiming();
        const QRegion changed =
            paint->frame.sync(paint->caja.back, &m.world.scene.picture.image(),
                              m.world.scene.picture.takeDrawn(), m.world.scene.circles, 15.0);
        QPainter p(&paint->screen);
        p.setClipRegion(changed);  // as a paint event has it
        paint->frame.paint(p, changed);
        p.end();
        benchmark::DoNotOptimize(paint->screen.constBits());
        for (const QRect& r : changed) pixels += double(r.width()) * r.height();
        pieces += changed.rectCount();
    }
    // What the window copies a tick to its backing store, and from there to
    // the display: screen pixels, and the pieces of the repaint.
    state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
    state.counters["pieces"] = benchmark::Counter(pieces, benchmark::Counter::kAvgIterations);
    label(state, s, m);
}
BENCHMARK(BM_PaintCajaAfterTick)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same paint after a stirring tick: the liquid's new colour recomposed
// and copied with the scattered circles.
void BM_PaintCajaWhileStirring(benchmark::State& state) {
    const Screen& s = kScreens[state.range(0)];
    auto paint = std::make_unique<CajaPaint>(s);
    Tulvenes& m = paint->m;
    m.handle(FormEvent::Menu, "AccionsAgitar");
    for (auto _ : state) {
        state.PauseTiming();
        m.tmrRellotge_Timer();
        state.ResumeTiming();
        const QRegion changed =
            paint->frame.sync(paint->caja.back, &m.world.scene.picture.image(),
                              m.world.scene.picture.takeDrawn(), m.world.scene.circles, 15.0);
        QPainter p(&paint->screen);
        p.setClipRegion(changed);
        paint->frame.paint(p, changed);
        p.end();
        benchmark::DoNotOptimize(paint->screen.constBits());
    }
    label(state, s, m);
}
BENCHMARK(BM_PaintCajaWhileStirring)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The whole box, as after the window was uncovered: every pixel copied.
void BM_PaintCajaWhole(benchmark::State& state) {
    const Screen& s = kScreens[state.range(0)];
    auto paint = std::make_unique<CajaPaint>(s);
    for (auto _ : state) {
        QPainter p(&paint->screen);
        paint->frame.paint(p, QRegion(QRect(QPoint(0, 0), paint->size)));
        p.end();
        benchmark::DoNotOptimize(paint->screen.constBits());
    }
    label(state, s, paint->m);
}
BENCHMARK(BM_PaintCajaWhole)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The saturated solution of ten crystals of potassium nitrate in 1.25 litres,
// all dissolved at 70 degrees, cooled to 50: one particle a tick crystallises
// while 240 to 260 move. Reheating between is not timed.
struct Crystallising : bench::Started {
    static constexpr int kAll = 10 * kDSCrystalSize;

    explicit Crystallising(const Screen& s, bool moreWater = true) : Started(s) {
        m.world.solution.max = 10;
        m.handle(FormEvent::Menu, "DSTipusC");
        m.SetScrollTemp(70);
        if (moreWater) m.handle(FormEvent::Menu, "DSAigua");
        for (int n = 0; n < m.world.solution.max; ++n) {
            m.world.AddSalt();
            for (int k = 0; k < 1000 && (m.world.solution.crystal.falling ||
                                         m.world.solution.crystal.dissolving);
                 ++k)
                m.tmrRellotge_Timer();
        }
        if (moreWater) reheat();
    }
    int moving() const { return static_cast<int>(m.world.solution.crystal.dissolved); }
    void reheat() {
        m.SetScrollTemp(70);
        for (int k = 0; k < 200 && moving() < 260; ++k) m.tmrRellotge_Timer();
        m.SetScrollTemp(50);
    }
};

void BM_TickCrystallising250(benchmark::State& state) {
    const Screen& s = kScreens[state.range(0)];
    auto lab = std::make_unique<Crystallising>(s);
    if (lab->moving() < 260) {
        state.SkipWithError("the particles did not dissolve");
        return;
    }
    for (auto _ : state) {
        lab->m.tmrRellotge_Timer();
        benchmark::ClobberMemory();
        if (lab->moving() <= 240) {
            state.PauseTiming();
            lab->reheat();
            state.ResumeTiming();
        }
    }
    label(state, s, lab->m);
}
BENCHMARK(BM_TickCrystallising250)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same ten crystals at 70 degrees in one litre, as the solution always
// was: 249 dissolved and moving, the rest on the floor, nothing changing.
void BM_TickSaturatedAtRest249(benchmark::State& state) {
    const Screen& s = kScreens[state.range(0)];
    auto lab = std::make_unique<Crystallising>(s, false);
    if (lab->moving() != 249) {
        state.SkipWithError("the solution did not come to its limit");
        return;
    }
    for (auto _ : state) {
        lab->m.tmrRellotge_Timer();
        benchmark::ClobberMemory();
    }
    label(state, s, lab->m);
}
BENCHMARK(BM_TickSaturatedAtRest249)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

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
