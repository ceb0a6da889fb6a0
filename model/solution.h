#pragma once
// The saturated solution: the salt chosen, the row of crystals and how many
// of them went in, the temperature, the share of all particles that dissolve
// at it, and the crystal that falls or releases now.
#include <cstdint>

#include "model/crystal.h"

struct Solution {
    int16_t type = 0;          ///< 1 copper sulphate, 2 sodium chloride, 3 potassium nitrate
    int16_t added = 0;         ///< crystals that went in
    int16_t max = 0;           ///< crystals in the row
    int16_t stirred = 0;       ///< crystals the last stirring threw about; only they settle
    int16_t temperature = 20;  ///< degrees, as the bar sets it
    float solubility = 0;      ///< the share of all particles that dissolve at it
    bool addAllowed = false;   ///< the next crystal may go in
    bool tempAllowed = false;  ///< the temperature may be shown (a reset leaves it)
    bool tempShown = false;    ///< the temperature bar and its labels show
    /// The crystal that falls or releases now; its order and what it freed run
    /// on over the whole row.
    Crystal crystal;

    /// Sets the temperature; false when it already was that.
    bool SetTemperature(int value) {
        if (temperature == value) return false;
        temperature = static_cast<int16_t>(value);
        return true;
    }
    /// How many particles dissolve at most: the whole row's share.
    float Limit() const;
};
