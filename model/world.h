#pragma once
// What the experiment computes, under its own names: the particles (in
// ModelCommon), the crystals, their falling and dissolving, the stirring, the
// temperature and the stopwatch's time, and what the pupil has chosen so far.
// Nothing of the window is in here; the steps that change it report what
// happened, and the window shows it after every handler.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/canvas.h"
#include "common/platform.h"
#include "common/random.h"
#include "common/shapearray.h"
#include "model/crystal.h"
#include "model/solids.h"
#include "model/state.h"
#include "model/vessel.h"

/// The experiment chosen since the last reset: a mixture of the solids
/// MixType, or the saturated solution of the salt DSType.
enum class Experiment { None, Mixture, Saturated };

/// The animation as "Congelar imatge" left it.
enum class Freeze { NeverFrozen, Frozen, Thawed };

/// What a step of the experiment reports, for the window to show.
struct WorldEvent {
    enum Kind {
        CrystalLanded,  ///< a crystal lies on the floor of the vessel
        ReleaseEnded,   ///< a crystal gives away no more particles
        // The stopwatch's readings.
        StopwatchZeroed,  ///< started afresh or closed: its numbers read "0"
        HundredthsRead,   ///< it took its hundredths (CronoCent) anew
        SecondsRead,      ///< and its seconds (CronoSec)
        MinutesRead,      ///< and its minutes (CronoMin)
        // The vessel's temperature (Temperature) was set, from the bar or by a reset.
        TemperatureSet,
    };
    Kind kind;
    int16_t crystal = 0;     ///< the crystal it concerns (the count added, for a stirring)
    bool slowTick = false;   ///< a landing: the tick slows while it releases
    bool saturated = false;  ///< a release: the crystal is the saturated solution's
};

/// What the experiment shows, for a window to show it: the persistent
/// picture of the vessel and the trays, and a circle per particle slot above
/// it.
struct Scene {
    Canvas picture;
    ShapeArray circles;
};

struct World : ModelCommon {
    World(Platform& p, Random& r) : port(p), rnd(r) {}

    /// Everything outside: the clocks, and the random numbers of the motion.
    Platform& port;
    Random& rnd;
    /// Filled by the steps; read by whoever shows it.
    Scene scene;

    // In storage order.
    float Solubility = 0;
    float Crystal1X = 0, Crystal2X = 0;
    float CrystalZ = 0;
    float CrystalStartY = 0;
    float StepLen = 0;
    int16_t BackR = 255, BackG = 255, BackB = 200;
    int16_t LiquidR = 225, LiquidG = 255, LiquidB = 200;
    int16_t SurfaceR = 170, SurfaceG = 255, SurfaceB = 185;
    bool MarkMode = false;
    int16_t MixType = 0;
    int16_t DSAdded = 0;
    int16_t DSType = 0;
    int16_t Soluble1 = kInsoluble, Soluble2 = kInsoluble;
    bool BothAdded = false;
    float HeadSpace = 0;
    float VesselTopY = 0;
    int16_t ShuffleIn[kSlots] = {};
    int16_t ShuffleOut[kSlots] = {};
    float SaveVX[kSlots] = {}, SaveVY[kSlots] = {}, SaveVZ[kSlots] = {};
    int16_t StirState = kNotStirred;
    float StirStart = 0;
    /// Saturated-solution crystals whose particles the last stirring threw
    /// about; only those settle after it.
    int16_t DSStirred = 0;
    CCilindro Vessel, Liquid;
    std::array<std::unique_ptr<CSolido>, 10> Crystals;
    CBase Base;
    float Diam1 = 0, Diam2 = 0;
    int16_t DSMax = 0;
    int16_t Temperature = 20;
    float Radius = 0;
    float PolarR = 0, PolarA = 0;
    float RelX = 0, RelZ = 0;
    /// The mixture's two solids, and the saturated solution's crystal that
    /// falls or releases now (its order and what it freed run on over the
    /// whole row of crystals).
    Crystal Solid1, Solid2, Salt;
    float CronoNow = 0, CronoStart = 0, CronoMin = 0, CronoSec = 0, CronoCent = 0, CronoTicks = 0;

    // What the pupil has done so far, as far as it decides what may be chosen
    // next. Most of it is history: a reset clears some of it and leaves the rest.
    Experiment Chosen = Experiment::None;
    bool MixAdded = false;      ///< the mixture's crystals went into the liquid
    bool StirAllowed = false;   ///< something lies in the liquid to be stirred
    bool DSAddAllowed = false;  ///< the next saturated-solution crystal may go in
    bool TempAllowed = false;   ///< the temperature may be shown (a reset leaves it)
    bool TempShown = false;     ///< the temperature bar and its labels show
    bool CronoShown = false;    ///< the stopwatch panel shows
    bool CronoRunning = false;  ///< and counts
    Freeze Frozen = Freeze::NeverFrozen;
    int16_t EdgeStep = 0;  ///< the last step of the particle count: +1, -1 or none yet
    bool EdgeUpAllowed = true, EdgeDownAllowed = true;
    bool DiamUpAllowed = true, DiamDownAllowed = true;

    /// What the steps reported since the window last showed it.
    std::vector<WorldEvent> happened;
};
