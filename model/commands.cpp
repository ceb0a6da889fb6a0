// The commands with which the pupil controls the running model: back to the
// initial situation, freezing the picture, marking particles, and the tuning
// of the particle count and of the particle diameter.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "model/world.h"

namespace {

// Colours of the particles: solid 1, solid 2, and the mark.
constexpr Rgb kFill1 = rgb(0, 160, 255);
constexpr Rgb kBorder1 = rgb(0, 0, 255);
constexpr Rgb kFill2 = rgb(0, 170, 50);
constexpr Rgb kBorder2 = rgb(30, 85, 0);
constexpr Rgb kMarkFill = rgb(255, 0, 0);
constexpr Rgb kMarkBorder = rgb(0, 0, 0);

bool sameRgb(Rgb a, Rgb b) { return (a & 0xffffffu) == (b & 0xffffffu); }

}  // namespace

void World::Reset() {
    Soluble1 = kInsoluble;
    Soluble2 = kInsoluble;
    BothAdded = false;
    StirState = kNotStirred;
    LiquidB = 200;
    solution.crystal.dissolving = false;

    // Each reset ends with its own vessel drawing; what stays is a clean
    // vessel with its liquid, one litre of it, and no tray.
    lab.resetWater(*this);
    DrawVessel();
    ResetMixture();
    ResetSaturated();

    scene.circles.destroyAllButZero();
    ShowParticle(0, false);

    // Nothing is chosen any more. What the tools, the freeze, the marks and
    // "Temperatura" were left at stays.
    Chosen = Experiment::None;
    MixAdded = false;
    StirAllowed = false;
    solution.addAllowed = false;
    solution.tempShown = false;

    SetTemperature(20);

    happened.push_back({WorldEvent::ReadingsCleared});
}

void World::ToggleFreeze() {
    if (Frozen == Freeze::Frozen) {
        Frozen = Freeze::Thawed;
        return;
    }
    RestackFreeCircles();
    Frozen = Freeze::Frozen;
}

void World::RestackFreeCircles() {
    // The free circles that show, back to front as they stand now.
    std::vector<int> free;
    for (int i : scene.circles.stacking())
        if (i >= 0 && i < kSlots && !particles.Bound[i] && Shown[i]) free.push_back(i);
    if (free.size() < 2) return;

    // A smaller drawn circle lies deeper in the liquid, so it goes behind a
    // larger one wherever the two overlap. Equal sizes keep their order.
    std::vector<int> wanted = free;
    std::stable_sort(wanted.begin(), wanted.end(),
                     [this](int a, int b) { return particles.ScrDiam[a] < particles.ScrDiam[b]; });
    if (wanted == free) return;

    // The free circles take the stacking places they held between them; every
    // other circle keeps its place. Bringing each circle to the front in the
    // final order rebuilds that order.
    std::vector<int> order = scene.circles.stacking();
    size_t k = 0;
    for (int& i : order)
        if (i >= 0 && i < kSlots && !particles.Bound[i] && Shown[i]) i = wanted[k++];
    for (int i : order) scene.circles.bringToFront(i);
}

void World::ToggleMarks() { MarkMode = !MarkMode; }

// Whether the point lies in the closed square of side d at the circle's drawn
// top-left corner (the nominal diameter, not the drawn one).
bool World::ParticleHit(int i, float x, float y, float d) const {
    const float half = num::F(d / 2.0);
    const float dx = num::F(std::fabs(double(x) - particles.ScrLeft[i] - d / 2.0));
    const float dy = num::F(std::fabs(double(y) - particles.ScrTop[i] - d / 2.0));
    return dx <= half && dy <= half;
}

void World::MarkAt(float x, float y) {
    // Two searches, solid 1 then solid 2; each stops at its first hit.
    // Positions are kept per slot also for slots whose circle is gone (after
    // a reset, or past the last crystal of the saturated solution); those
    // slots are passed over.
    struct Search {
        int from, to;
        float D;
        Rgb fill, border;  ///< the solid's unmarked colours
    };
    const int n = NumCrystal;
    const Search searches[] = {{0, n, Diam1, kFill1, kBorder1},
                               {n, 2 * n, Diam2, kFill2, kBorder2}};
    for (const Search& m : searches) {
        for (int i = m.from; i < m.to && i < kSlots; ++i) {
            if (!scene.circles.exists(i) || !ParticleHit(i, x, y, m.D)) continue;
            if (MarkMode) {
                Shape& s = scene.circles[i];
                const bool unmarked = sameRgb(s.fill, m.fill);
                s.fill = unmarked ? kMarkFill : m.fill;
                s.border = unmarked ? kMarkBorder : m.border;
            }
            break;
        }
    }
}

void World::RebuildMixture() {
    ResetMixture();
    CreateMixCrystals();
    AssignSpeeds(1, Edge, NumCrystal);
    AssignSpeeds(2, Edge, NumCrystal);
}

void World::EdgeUp() {
    if (Edge < 5) {
        Edge = static_cast<int16_t>(Edge + 1);
        EdgeCubed = static_cast<int16_t>(Edge * Edge * Edge);
        EdgeStep = 1;
    }
    if (Edge >= 5) EdgeUpAllowed = false;
    EdgeDownAllowed = true;
    RebuildMixture();
}

void World::EdgeDown() {
    if (Edge > 4) {
        Edge = static_cast<int16_t>(Edge - 1);
        EdgeCubed = static_cast<int16_t>(Edge * Edge * Edge);
        EdgeStep = -1;
    }
    if (Edge <= 4) EdgeDownAllowed = false;
    EdgeUpAllowed = true;
    RebuildMixture();
}

void World::DiamStepUp() {
    // The limit is tested before the step, so the size may end one step
    // beyond the band.
    if (num::F(double(DiamRef) * 1.1) > DiamSet) {
        DiamSet = num::F(double(DiamSet) * 1.01);
        DiamDownAllowed = true;
    } else {
        DiamUpAllowed = false;
    }
}

void World::DiamStepDown() {
    if (num::F(double(DiamRef) * 0.9) < DiamSet) {
        DiamSet = num::F(double(DiamSet) * 0.99);
        DiamUpAllowed = true;
    } else {
        DiamDownAllowed = false;
    }
}

void World::ApplyDiameter(void (World::*step)()) {
    // The tools are reachable only while one experiment is chosen, so one
    // click makes one step.
    if (Chosen != Experiment::Saturated) {
        for (int i = 0; i < NumCrystal && i < kSlots; ++i) ShowParticle(i, false);
        (this->*step)();
        Diam = DiamSet;
        RebuildMixture();
    }
    if (Chosen != Experiment::Mixture) {
        for (int i = 0; i < kDSCrystalSize * solution.added && i < kSlots; ++i)
            ShowParticle(i, false);
        (this->*step)();
        Diam = DiamSet;
        ResetSaturated();
        CreateDSCrystals();
    }
}

void World::DiamUp() { ApplyDiameter(&World::DiamStepUp); }

void World::DiamDown() { ApplyDiameter(&World::DiamStepDown); }
