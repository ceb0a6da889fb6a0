#pragma once
// The kinematics both programs share: a random direction as three direction
// cosines, the six orders in which they become the axes of a velocity, and the
// oblique projection that draws depth as a shift up and to the right.
//
// Every stored real is a 32-bit float computed in double and rounded once on
// store, and each program's order of operations is kept where they differ:
// the floats they store must not change by one bit.
#include <cmath>

#include "common/numbers.h"

namespace kin {

/// Radians per degree, as one factor.
inline constexpr double kDegree = num::kPi / 180.0;

/// How a caller turns degrees into radians: Brismar multiplies by one factor
/// pi/180, the gas box by pi and then divides by 180. The doubles differ in
/// the last bit now and then.
enum class Degrees { TimesPiOver180, TimesPiThenOver180 };

inline double Radians(double degrees, Degrees how) {
    return how == Degrees::TimesPiOver180 ? degrees * kDegree : degrees * num::kPi / 180.0;
}

/// A velocity, or any three floats along x, y and z.
struct Vec3f {
    float x = 0, y = 0, z = 0;
};

/// Which of the three cosines x, y and z take in each of the six orders 1..6
/// (0 is DirCos1, 1 DirCos2, 2 DirCos3).
inline constexpr int kAxisOrder[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                         {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

/// The working values of a random direction, under the names both programs
/// give them: the first angle, the band [DirLo, DirHi] of the second angle and
/// the second angle itself (degrees), and the three direction cosines.
struct DirectionDraw {
    float DirAngle1 = 0, DirAngle2 = 0, DirLo = 0, DirHi = 0;
    float DirCos1 = 0, DirCos2 = 0, DirCos3 = 0;

    /// The direction from the first angle (degrees) and a uniform u in [0, 1)
    /// that picks the second within 90 ± (90 − |90 − angle1|) degrees. The
    /// third cosine makes the vector one long; when the first two already fill
    /// that length it is 1, and the vector comes out longer.
    void Aim(float angle1, float u, Degrees how);

    /// `length` times the cosines in order p (1..6; beyond them the nearest
    /// order), each component rounded once to a float.
    Vec3f Velocity(double length, int p) const;
};

/// The length and the angle of a back-plane shift of px to the right and py
/// upward, each rounded to a float as both programs store them.
inline float ShiftLength(float px, float py) {
    return num::F(std::pow(double(py) * py + double(px) * px, 0.5));
}
inline float ShiftAngle(float px, float py) { return num::F(std::atan(double(py) / px)); }

/// The oblique projection: the back plane is drawn `len` twips away along
/// `angle` radians, to the right and upward.
struct Oblique {
    double len = 0, angle = 0;

    /// How far right and how far up a point at depth fraction f (0 at the
    /// front, 1 at the back) is drawn: (f·len)·cos(angle) and (f·len)·sin(angle).
    double Right(double f) const { return f * len * std::cos(angle); }
    double Up(double f) const { return f * len * std::sin(angle); }
    /// The shift of the back plane itself, for a caller that multiplies it by
    /// each point's fraction afterwards: f·(len·cos(angle)), rounded so.
    double BackRight() const { return len * std::cos(angle); }
    double BackUp() const { return len * std::sin(angle); }
};

}  // namespace kin
