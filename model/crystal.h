#pragma once
// A crystal that falls into the liquid and, once it lies on the floor, may
// give away its particles one by one: the element of the experiment behind
// each of the mixture's two solids and behind the saturated solution's
// crystal that goes in now.
#include <cstdint>

#include "model/state.h"

class CSolido;

struct Crystal {
    float y = 0;              ///< height of the lattice's centre while it falls
    bool falling = false;     ///< on its way down through the air and the liquid
    bool dissolving = false;  ///< lies on the floor (an insoluble one stays so)
    float dissolved = 0;      ///< particles released so far
    /// The release order, drawn when it lands.
    int16_t order[kSlots] = {};
    /// The particles released so far, in the order they went.
    int16_t freed[kSlots] = {};

    /// Frees the next particle of the order unless `limit` are out already
    /// (then false).
    bool ReleaseOne(float limit, bool* bound);
};

/// Where the kinds of crystal differ in their fall and landing: its particle
/// slots, its lattice, and what its landing writes.
struct CrystalKind {
    CSolido* lattice = nullptr;
    int16_t first = 0;         ///< slot of the first particle
    int16_t edge = 0;          ///< particles per edge
    int16_t count = 0;         ///< particles of the crystal
    int16_t number = 0;        ///< crystal number given to AssignSpeeds
    const float* x = nullptr;  ///< XB (and ZB = CrystalZ) set before showing; null keeps them
    float diam = 0;            ///< particle diameter; the lattice is drawn at 0.95 of it
    /// The other mixture solid: its landing slows the tick unless that one
    /// already releases. Null leaves the interval alone.
    const Crystal* other = nullptr;
    int16_t orderBase = 0;  ///< order[orderBase + i] = particles.ShuffleOut[i] + outBase
    int16_t outBase = 0;
    int16_t shuffleBase = 0;  ///< particles.ShuffleIn[i] = i + shuffleBase
    bool backToTray = false;  ///< the height returns to CrystalStartY at landing
};
