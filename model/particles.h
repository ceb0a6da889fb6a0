#pragma once
// The particles of the experiment, one per slot: where each one is in the
// vessel and where it is drawn, how it moves, and whether it is still part of
// its crystal; and the rules of their motion through the liquid (random
// velocities from a bell-shaped speed table, the exchange of velocities in a
// group, bounces off the wall, the surface and the floor, the oblique
// projection). The particles know nothing of the picture: the World shows
// each one as its circle.
//
// Every stored real is a 32-bit float: the sums are computed in double and
// rounded once on store, as the rest of the model does.
#include <cstdint>

#include "common/kinematics.h"
#include "model/state.h"

class Random;

/// The liquid the particles move in, in twips: the vessel's axis and radius,
/// the surface and the column's height, the depth, and the oblique shift of
/// the drawing (right and up at the back).
struct LiquidSpace {
    float axisX = 0;   ///< x of the vessel's axis
    float radius = 0;  ///< radius of the vessel
    float margin = 0;  ///< the layout's margin unit: the wall starts at 20 of them
    float top = 0;     ///< y of the surface, the highest PosY of a free particle
    float height = 0;  ///< height of the liquid column
    float depth = 0;   ///< depth of the vessel
    float perspLen = 0, perspAngle = 0;
    /// The lowest PosY of a free particle of diameter d.
    float bottom(float d) const;
};

/// RandomVelocity keeps the working values of its direction (DirAngle1 ..
/// DirCos3) in the direction draw it shares with the gas box.
struct Particles : kin::DirectionDraw {
    float PosX[kSlots] = {};     ///< world x of the particle's bounding cube
    float PosY[kSlots] = {};     ///< world y (downward)
    float VelX[kSlots] = {};     ///< x displacement per tick
    float VelY[kSlots] = {};     ///< y displacement per tick (positive = down)
    float VelZ[kSlots] = {};     ///< z displacement per tick
    float ScrDiam[kSlots] = {};  ///< drawn diameter of the circle
    float ScrLeft[kSlots] = {};  ///< drawn left of the circle in Caja
    float ScrTop[kSlots] = {};   ///< drawn top of the circle in Caja
    float PosZ[kSlots] = {};     ///< world z (depth)
    bool Bound[kSlots] = {};     ///< still part of its crystal

    /// The speeds a random velocity draws from (see FillSpeedTable).
    int16_t SpeedTable[kSlots] = {};
    /// Draws of the speed table by the last RandomVelocity.
    int16_t SpeedTries = 0;
    /// The step length of the last velocity set: diameter times step factor.
    float StepLen = 0;
    /// A shuffle's input and output (ShuffleList), and the velocities a group
    /// step exchanges.
    int16_t ShuffleIn[kSlots] = {};
    int16_t ShuffleOut[kSlots] = {};
    float SaveVX[kSlots] = {}, SaveVY[kSlots] = {}, SaveVZ[kSlots] = {};
    /// Working values of the wall test: the centre relative to the axis, and
    /// in polar form.
    float PolarR = 0, PolarA = 0;
    float RelX = 0, RelZ = 0;

    /// Every slot at rest at the origin, bound to nothing, the speed table
    /// empty: as at the start.
    void reset();

    // ---- Speeds and velocities -----------------------------------------------
    /// Bands from both ends of the 400 entries: 2, 4, 8, 16 and 20 % of the
    /// table, the values 10..50 at the low end and 100..60 at the high end.
    void FillSpeedTable();
    /// The direction cosines from the first angle (degrees) and a uniform
    /// number u that picks the second within its band.
    void SetDirection(float angle1, float u);
    /// Velocity of slot i from speed s, the step length and the order p
    /// (1..6) of the cosines.
    void SetVelocity(int16_t i, float s, float stepLen, int p);
    /// A random direction and a speed from the table for slot i, the random
    /// numbers started again from the time of day; the speed scaled by the
    /// temperature factor and the solution's factor.
    void RandomVelocity(int16_t i, Random& rnd, double timeOfDay, float tempFactor,
                        double speedScale, float stepLen);
    /// ShuffleOut: the first n of ShuffleIn in a random order.
    void ShuffleList(int16_t n, Random& rnd, double timeOfDay);

    // ---- Motion ---------------------------------------------------------------
    /// One step of a group: every particle in `moving` takes the velocity of
    /// one of `released` drawn at random (the collisions are not worked out
    /// one by one), then moves.
    void Step(const int16_t* released, const int16_t* moving, int16_t n, float d, Random& rnd,
              double timeOfDay, const LiquidSpace& s);
    /// One move of slot i (diameter d): turned round at the wall, the surface
    /// and the floor, put back on the wall when it crossed it, drawn smaller
    /// with depth and projected.
    void Move(int16_t i, float d, const LiquidSpace& s);
    /// Mirrors (VelX, VelZ) on the tangent of the wall at the particle's angle.
    void ReflectWall(int16_t i, const LiquidSpace& s);
    /// RelX, RelZ, PolarR, PolarA of slot i's centre about the axis.
    void ToPolar(int16_t i, float d, const LiquidSpace& s);
    /// Oblique projection of slot i onto the picture with divisor q.
    void Project(int16_t i, float q, const LiquidSpace& s);
    /// A random place in the liquid for slot i (diameter d), projected.
    void Scatter(int16_t i, float d, Random& rnd, const LiquidSpace& s);
};
