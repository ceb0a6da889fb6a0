#pragma once
// The solution lab: what the saturated solution does once salt is in. The
// temperature may still change, and water may be added or evaporated; the
// limit follows the solubility and the water, the solid at the bottom gives
// particles to the liquid while it is below the limit, and the liquid gives
// them back to the solid, where they build packed crystals, while it is above.
// At the limit with solid left, particles leave the solid and join it at the
// same rate. Warmer particles move faster.
//
// The solid on the floor is a set of places: the lattice places of every
// crystal that has landed. A particle bound on the floor holds a place unless
// a stirring threw it about; a particle that crystallises takes a free place,
// bottom rows first, in the crystal that has most of its places held.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/state.h"

struct World;

/// What the solution holds now, in grams, from its particles: one particle
/// stands for the grams that saturate the water at this temperature divided
/// by the particles that dissolve then.
struct LabReading {
    double water = 0;              ///< litres
    double gramsPerParticle = 0;   ///< g of salt one particle stands for
    double dissolvedGrams = 0;     ///< g dissolved in all the water
    double concentration = 0;      ///< g per litre of water
    double percentByMass = 0;      ///< g of salt in 100 g of solution
    double solidGrams = 0;         ///< g of solid at the bottom
    double crystallisedGrams = 0;  ///< g that came out of the solution on cooling or evaporating
};

/// A point of the solution on the solubility graph.
struct TrailPoint {
    int temperature = 20;
    double grams = 0;  ///< g per litre of water
    bool operator==(const TrailPoint&) const = default;
};

class SolutionLab {
  public:
    /// The amount of water in litres: its least and greatest, and one step of
    /// "Afegir aigua" or "Evaporar aigua". One litre is the vessel as drawn at
    /// the start.
    static constexpr double kWaterMin = 0.5;
    static constexpr double kWaterMax = 1.25;
    static constexpr double kWaterStep = 0.25;
    static constexpr double kWaterStart = 1;
    /// Ticks between two exchanges at the limit (each moves one particle out
    /// of the solid and one into it).
    static constexpr int kExchangeTicks = 10;

    /// The speed of the particles at T °C against their speed at 20 °C: the
    /// square root of the ratio of the absolute temperatures.
    static double SpeedFactor(int temperatureC);

    /// No solid, no exchange, the speeds of 20 °C; the water stays.
    void reset(World& w);
    /// Back to one litre: the vessel's geometry as at the start, for the
    /// next drawing of the vessel.
    void resetWater(World& w);
    /// Particles that dissolve in the water now: the solution's limit for one
    /// litre times the litres, rounded to a 32-bit float (at one litre the
    /// limit as it always was).
    float limit(const World& w) const;
    /// The temperature was set: the particles' speeds follow it, and once
    /// salt is in the solution follows the new limit.
    void temperatureSet(World& w);
    /// One step of water up (+1) or down (−1), inside the least and greatest
    /// amount; false when it would leave them. Redraws the vessel with the
    /// liquid's new level.
    bool changeWater(World& w, int direction);
    bool canAddWater() const { return water_ + kWaterStep <= kWaterMax + 1e-9; }
    bool canEvaporate() const { return water_ - kWaterStep >= kWaterMin - 1e-9; }
    double water() const { return water_; }
    /// The factor the speeds of the particles now carry.
    float speedScale() const { return speedScale_; }
    /// The solution follows its limit: one particle a tick leaves the solid or
    /// joins it, or at the limit the exchange. The animation tick runs it
    /// after the saturated solution's own steps.
    void step(World& w);
    /// After a stirring: what it threw about and lies bound sinks to the
    /// floor; what holds a place of the solid stays.
    void settle(World& w);
    /// Particles crystallised since the salt was chosen, less those that
    /// dissolved again.
    int crystallised() const { return crystallised_; }
    /// Whether the solution follows the temperature and the water after salt
    /// went in (the first move of either engages it).
    bool engaged() const { return engaged_; }
    /// What the solution holds; all zero while no salt is chosen.
    LabReading read(const World& w) const;
    /// The solution's points on the graph since the salt was chosen, the
    /// last one where it is now (at most kTrailPoints, the oldest dropped).
    const std::vector<TrailPoint>& trail() const { return trail_; }
    static constexpr std::size_t kTrailPoints = 600;
    /// The place particle p holds in the solid, or −1.
    int16_t placeOf(int p) const { return p >= 0 && p < kSlots ? placeOf_[p] : int16_t(-1); }

  private:
    /// Crystals lying on the floor (not falling, added).
    static int Landed(const World& w);
    /// Takes the places of the crystals that landed since the last step.
    void takePlaces(World& w, int landed);
    void releaseOne(World& w);
    /// One free particle joins the solid; `keep` is a particle that must not
    /// (the one that just left). False when none can.
    bool crystalliseOne(World& w, int16_t keep);
    /// The free place it takes: −1 when there is none.
    int freePlace(int landed) const;
    void putAt(World& w, int16_t p, int place);
    /// Particle p takes the place, or leaves the one it holds.
    void hold(int p, int place);
    void vacate(int p);
    void clearPlaces();
    /// Adds where the solution is now to the trail, if it moved.
    void mark(const World& w);

    double water_ = kWaterStart;
    bool engaged_ = false;
    float speedScale_ = 1;
    int landed_ = 0;
    int ticks_ = 0;
    int crystallised_ = 0;
    bool moving_ = false;  ///< the solution is on its way to the limit
    /// The base geometry of the vessel at one litre, taken at the first
    /// change of water.
    bool geometryTaken_ = false;
    float headSpace1_ = 0, liquidHeight1_ = 0;
    static constexpr int kCrystals = 10;
    std::vector<TrailPoint> trail_;
    int16_t placeOf_[kSlots];
    int16_t holder_[kSlots];
    int held_[kCrystals] = {};  ///< places held, per crystal

  public:
    SolutionLab() { clearPlaces(); }
};
