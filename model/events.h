#pragma once
// What the steps of the experiment report, for the window to show.
#include <cstdint>

/// What a step of the experiment reports, for the window to show.
struct WorldEvent {
    enum Kind {
        CrystalLanded,  ///< a crystal lies on the floor of the vessel
        ReleaseEnded,   ///< a crystal gives away no more particles
        // The stopwatch's readings.
        StopwatchZeroed,  ///< started afresh or closed: its numbers read "0"
        HundredthsRead,   ///< it took its hundredths (hundredths) anew
        SecondsRead,      ///< and its seconds
        MinutesRead,      ///< and its minutes
        // The vessel's temperature (Temperature) was set, from the bar or by a reset.
        TemperatureSet,
        // The readings of the measurements: a salt was chosen, or a reset
        // ended the experiment.
        ReadingsBegun,
        ReadingsCleared,
    };
    Kind kind;
    int16_t crystal = 0;     ///< the crystal it concerns (the count added, for a stirring)
    bool slowTick = false;   ///< a landing: the tick slows while it releases
    bool saturated = false;  ///< a release: the crystal is the saturated solution's
};
