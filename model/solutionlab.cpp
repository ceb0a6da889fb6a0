// The solution lab: the limit from the solubility and the water, the solid
// that dissolves below it and the particles that crystallise above it, one a
// tick, the exchange at the limit, and the speeds that follow the temperature.
#include "model/solutionlab.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/kinematics.h"
#include "common/numbers.h"
#include "model/salts.h"
#include "model/world.h"

using num::F;

namespace {

constexpr double kZeroCelsius = 273.15;
constexpr int kPlacesPerLayer = kDSCrystalEdge * kDSCrystalEdge;
// Steps through the solid between two exchanges: prime to most sizes of it.
constexpr int kExchangeStride = 7;
// Free particles looked at for the one nearest a place of the solid.
constexpr int kLookedAt = 32;

struct Place {
    float x, y, z;
};

// Where place `place` of the solid lies: the lattice of its crystal as it
// landed (drawn 5 % compact, as it fell).
Place PlaceAt(const World& w, int place, float* lattice) {
    const int c = place / kDSCrystalSize, j = place % kDSCrystalSize;
    const int layer = j / kPlacesPerLayer, col = j % kPlacesPerLayer % kDSCrystalEdge,
              row = j % kPlacesPerLayer / kDSCrystalEdge;
    const CSolido& k = *w.Crystals[c];
    const float dia = F(w.Diam * 1.9 / 2.0);
    const float p = F(dia * 1.9 / 2.0);
    const double s = w.StepFactor;
    const double centre = (s - 1.0) / 2.0;
    if (lattice) *lattice = dia;
    return {F(k.XB() + (col * s - centre) * p), F(k.YB() - (row * s - centre) * p),
            F(k.ZB() + (layer * s - centre) * p)};
}

int RowOf(int place) { return place % kDSCrystalSize % kPlacesPerLayer / kDSCrystalEdge; }

}  // namespace

double SolutionLab::SpeedFactor(int temperatureC) {
    return std::sqrt((temperatureC + kZeroCelsius) / (20 + kZeroCelsius));
}

void SolutionLab::clearPlaces() {
    for (int i = 0; i < kSlots; ++i) placeOf_[i] = holder_[i] = -1;
    for (int& h : held_) h = 0;
}

void SolutionLab::reset(World&) {
    trail_.clear();
    engaged_ = false;
    speedScale_ = 1;
    landed_ = 0;
    ticks_ = 0;
    crystallised_ = 0;
    moving_ = false;
    clearPlaces();
}

void SolutionLab::resetWater(World& w) {
    if (geometryTaken_) {
        w.HeadSpace = headSpace1_;
        w.LiquidHeight = liquidHeight1_;
    }
    water_ = kWaterStart;
}

float SolutionLab::limit(const World& w) const { return F(double(w.solution.Limit()) * water_); }

int SolutionLab::Landed(const World& w) {
    const int n = w.solution.added - (w.solution.crystal.falling ? 1 : 0);
    return n < 0 ? 0 : n;
}

void SolutionLab::temperatureSet(World& w) {
    // Every particle of the row keeps its direction; its speed follows the
    // temperature. Those still to land take the factor from RandomVelocity.
    const float k = F(SpeedFactor(w.solution.temperature));
    if (k != speedScale_) {
        const double by = double(k) / speedScale_;
        const int all = kDSCrystalSize * w.solution.max;
        for (int p = 0; p < all && p < kSlots; ++p) {
            w.particles.VelX[p] = F(w.particles.VelX[p] * by);
            w.particles.VelY[p] = F(w.particles.VelY[p] * by);
            w.particles.VelZ[p] = F(w.particles.VelZ[p] * by);
        }
        speedScale_ = k;
    }
    if (w.solution.added > 0) engaged_ = true;
    mark(w);
}

bool SolutionLab::changeWater(World& w, int direction) {
    if (direction > 0 ? !canAddWater() : !canEvaporate()) return false;
    if (!geometryTaken_) {
        headSpace1_ = w.HeadSpace;
        liquidHeight1_ = w.LiquidHeight;
        geometryTaken_ = true;
    }
    water_ += direction > 0 ? kWaterStep : -kWaterStep;
    // The floor stays; the surface rises or falls with the amount.
    w.LiquidHeight = F(liquidHeight1_ * water_);
    w.HeadSpace = F(double(headSpace1_) + liquidHeight1_ - w.LiquidHeight);
    w.DrawVessel();
    if (w.Chosen == Experiment::Saturated && w.solution.added < w.solution.max) w.DrawDSTray(false);
    // What moves stays in the liquid: below the surface at once.
    const float top = w.LiquidTop();
    const int d = num::CInt(w.solution.crystal.dissolved);
    for (int k = 0; k < d; ++k) {
        const int16_t p = w.solution.crystal.freed[k];
        if (!(top > w.particles.PosY[p])) continue;
        w.particles.PosY[p] = top;
        w.Project(p, w.particles.ScrDiam[p]);
        if (!w.scene.circles.exists(p)) continue;
        w.scene.circles[p].left = w.particles.ScrLeft[p];
        w.scene.circles[p].top = w.particles.ScrTop[p];
    }
    if (w.solution.added > 0) engaged_ = true;
    mark(w);
    return true;
}

void SolutionLab::takePlaces(World& w, int landed) {
    for (int c = landed_; c < landed; ++c)
        for (int j = 0; j < kDSCrystalSize; ++j) {
            const int p = kDSCrystalSize * c + j;
            if (p >= kSlots || !w.particles.Bound[p] || holder_[p] >= 0) continue;
            hold(p, p);
        }
}

void SolutionLab::step(World& w) {
    if (w.Chosen != Experiment::Saturated) return;
    if (w.StirState == kStirring) {
        // The stirring throws the solid about: no place is held any more.
        clearPlaces();
        return;
    }
    const int landed = Landed(w);
    if (landed > landed_) takePlaces(w, landed);
    landed_ = landed;
    // A crystal that has just landed gives away its particles by its own
    // step; what it freed holds its place no more.
    if (w.solution.crystal.dissolving) {
        for (int p = 0; p < kDSCrystalSize * landed && p < kSlots; ++p)
            if (placeOf_[p] >= 0 && !w.particles.Bound[p]) vacate(p);
        mark(w);
        return;
    }
    if (landed == 0) return;
    ++ticks_;

    const float lim = limit(w);
    const int d = num::CInt(w.solution.crystal.dissolved);
    const int solid = kDSCrystalSize * landed - d;
    if (d < lim && solid > 0) {
        releaseOne(w);
        if (crystallised_ > 0) --crystallised_;
        moving_ = true;
        mark(w);
        return;
    }
    if (d > 0 && d - 1 >= lim && crystalliseOne(w, -1)) {
        ++crystallised_;
        moving_ = true;
        mark(w);
        return;
    }
    if (moving_) {
        // At rest again: what it changed goes into the measurements' log.
        moving_ = false;
        w.happened.push_back({WorldEvent::ReleaseEnded, w.solution.added, false, true});
    }
    if (engaged_ && solid > 0 && d > 0 && ticks_ % kExchangeTicks == 0) {
        // The one that leaves goes round the solid, not back and forth
        // between the last two that changed places.
        const int k = d + (kExchangeStride * (ticks_ / kExchangeTicks)) % solid;
        std::swap(w.solution.crystal.order[d], w.solution.crystal.order[k]);
        const int16_t out = w.solution.crystal.order[d];
        releaseOne(w);
        crystalliseOne(w, out);
    }
}

void SolutionLab::releaseOne(World& w) {
    const int d = num::CInt(w.solution.crystal.dissolved);
    const int16_t p = w.solution.crystal.order[d];
    w.solution.crystal.ReleaseOne(F(d + 1.0), w.particles.Bound);
    if (placeOf_[p] >= 0) vacate(p);
}

void SolutionLab::vacate(int p) {
    const int place = placeOf_[p];
    holder_[place] = -1;
    --held_[place / kDSCrystalSize];
    placeOf_[p] = -1;
}

void SolutionLab::hold(int p, int place) {
    placeOf_[p] = static_cast<int16_t>(place);
    holder_[place] = static_cast<int16_t>(p);
    ++held_[place / kDSCrystalSize];
}

int SolutionLab::freePlace(int landed) const {
    // The crystal with most of its places held grows first, from the bottom.
    int crystal = -1;
    for (int c = 0; c < landed && c < kCrystals; ++c)
        if (held_[c] < kDSCrystalSize && (crystal < 0 || held_[c] > held_[crystal])) crystal = c;
    if (crystal < 0) return -1;
    int low = -1;
    for (int j = 0; j < kDSCrystalSize; ++j) {
        const int place = kDSCrystalSize * crystal + j;
        if (holder_[place] < 0 && (low < 0 || RowOf(place) < RowOf(low))) low = place;
    }
    return low;
}

bool SolutionLab::crystalliseOne(World& w, int16_t keep) {
    const int landed = Landed(w);
    const int place = freePlace(landed);
    const int d = num::CInt(w.solution.crystal.dissolved);
    if (place < 0 || d <= 0) return false;
    // The free particle nearest the place, of a few looked at in turn, goes
    // there.
    const Place at = PlaceAt(w, place, nullptr);
    int chosen = -1;
    double nearest = 0;
    const int looked = std::min(d, kLookedAt);
    const int from = (ticks_ * kLookedAt) % d;
    for (int n = 0; n < looked; ++n) {
        const int k = (from + n) % d;
        const int16_t q = w.solution.crystal.freed[k];
        if (q == keep) continue;
        const double dx = double(w.particles.PosX[q]) - at.x,
                     dy = double(w.particles.PosY[q]) - at.y,
                     dz = double(w.particles.PosZ[q]) - at.z;
        const double r = dx * dx + dy * dy + dz * dz;
        if (chosen < 0 || r < nearest) {
            chosen = k;
            nearest = r;
        }
    }
    if (chosen < 0) return false;
    const int16_t q = w.solution.crystal.freed[chosen];
    w.solution.crystal.freed[chosen] = w.solution.crystal.freed[d - 1];
    w.solution.crystal.dissolved = F(d - 1.0);
    // It is the first of the solid now: the next to leave.
    w.solution.crystal.order[d - 1] = q;
    w.particles.Bound[q] = true;
    putAt(w, q, place);
    return true;
}

void SolutionLab::putAt(World& w, int16_t p, int place) {
    float dia = 0;
    const Place at = PlaceAt(w, place, &dia);
    w.particles.PosX[p] = at.x;
    w.particles.PosY[p] = at.y;
    w.particles.PosZ[p] = at.z;
    const kin::Oblique oblique{w.PerspLen, w.PerspAngle};
    const double f = double(at.z) / F(w.VesselDepth - double(dia));
    w.particles.ScrLeft[p] = F(at.x + f * oblique.BackRight());
    w.particles.ScrTop[p] = F(at.y - f * oblique.BackUp());
    w.particles.ScrDiam[p] = w.Diam;
    hold(p, place);
    if (!w.scene.circles.exists(p)) return;
    Shape& s = w.scene.circles[p];
    s.left = w.particles.ScrLeft[p];
    s.top = w.particles.ScrTop[p];
    s.width = s.height = w.Diam;
    s.visible = true;
    w.scene.circles.sendToBack(p);
}

void SolutionLab::settle(World& w) {
    // What the stirring threw about sinks, in runs of slots, as the settling
    // of any stirred solid; what crystallised since holds its place.
    const int end = std::min(kDSCrystalSize * w.solution.stirred, kSlots);
    int a = -1;
    for (int i = 0; i <= end; ++i) {
        const bool sinks = i < end && w.particles.Bound[i] && placeOf_[i] < 0;
        if (sinks && a < 0) a = i;
        if (!sinks && a >= 0) {
            w.SedimentStep(static_cast<int16_t>(a), static_cast<int16_t>(i - 1), w.Diam);
            a = -1;
        }
    }
}

LabReading SolutionLab::read(const World& w) const {
    LabReading r;
    if (w.Chosen != Experiment::Saturated || w.solution.type < 1 || w.solution.type > 3) return r;
    r.water = water_;
    const SaltSolubility s = SaltSolubilityAt(w.solution.type, w.solution.temperature);
    // The particles that saturate the water stand for the grams that do.
    const float lim = limit(w);
    if (lim > 0) r.gramsPerParticle = s.grams * water_ / lim;
    const int d = num::CInt(w.solution.crystal.dissolved);
    // What crosses the limit completes it: the solution holds no more than
    // the solubility.
    r.dissolvedGrams = r.gramsPerParticle * std::min<double>(d, lim);
    r.concentration = water_ > 0 ? r.dissolvedGrams / water_ : 0;
    const double waterGrams = 1000 * water_;
    if (r.dissolvedGrams + waterGrams > 0)
        r.percentByMass = 100 * r.dissolvedGrams / (r.dissolvedGrams + waterGrams);
    const int solid = kDSCrystalSize * Landed(w) - d;
    r.solidGrams = r.gramsPerParticle * std::max(solid, 0);
    r.crystallisedGrams = r.gramsPerParticle * crystallised_;
    return r;
}

void SolutionLab::mark(const World& w) {
    if (w.Chosen != Experiment::Saturated || w.solution.added <= 0) return;
    const TrailPoint p{w.solution.temperature, read(w).concentration};
    if (!trail_.empty() && trail_.back() == p) return;
    if (trail_.size() >= kTrailPoints) trail_.erase(trail_.begin());
    trail_.push_back(p);
}
