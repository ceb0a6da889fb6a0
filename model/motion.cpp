// Particle dynamics: random velocities from a bell-shaped speed table, motion
// through the liquid with bounces off the wall, the surface and the floor,
// shrinking with depth, and the oblique projection onto the picture.
//
// Every stored real is a 32-bit float: the sums are computed in double and
// rounded once on store, as the rest of the model does.
#include <algorithm>
#include <cmath>

#include "common/kinematics.h"
#include "common/numbers.h"
#include "model/world.h"

using kin::kDegree;
using num::F;
using num::kPi;

namespace {

// The angle of (x, z) about the origin, in (-pi/2, 3pi/2]: atan of the ratio,
// pi/2 with the sign of z on the z axis, shifted by pi on the left half.
double AxisAngle(float x, float z) {
    double phi;
    if (x != 0)
        phi = std::atan(double(z) / double(x));
    else
        phi = z > 0 ? kPi / 2 : (z < 0 ? -kPi / 2 : 0.0);
    if (x < 0) phi += kPi;
    return phi;
}

}  // namespace

// ---- Geometry shared by the motion routines ----------------------------------

float World::AxisX() const { return F(F(20.0 * MarginUnit) + Radius); }

float World::LiquidTop() const { return F(F(VesselTopY + double(HeadSpace)) + PerspY); }

float World::LiquidBottom(float d) const { return F(F(LiquidTop() + double(LiquidHeight)) - d); }

void World::Project(int16_t i, float q) {
    // Depth shifts the drawing right by PerspX and up by PerspY at the back.
    const double f = double(PosZ[i]) / F(VesselDepth - double(q));
    const kin::Oblique shift{PerspLen, PerspAngle};
    ScrLeft[i] = F(PosX[i] + shift.Right(f));
    ScrTop[i] = F(PosY[i] - shift.Up(f));
}

// ---- Speeds and velocities ---------------------------------------------------

void World::FillSpeedTable() {
    // Bands taken from both ends of the 400 entries: 2, 4, 8, 16 and 20 % of
    // the table, with the values 10..50 at the low end and 100..60 mirrored
    // at the high end.
    static constexpr double kShare[5] = {50, 25, 12.5, 6.25, 5};  // 400 / share = entries
    int start = 0;
    for (int band = 0; band < 5; ++band) {
        const int count = static_cast<int>(400 / kShare[band]);
        const int16_t low = static_cast<int16_t>(10 * (band + 1));
        const int16_t high = static_cast<int16_t>(100 - 10 * band);
        for (int k = 0; k < count; ++k) {
            SpeedTable[start + k] = low;
            SpeedTable[399 - start - k] = high;
        }
        start += count;
    }
}

void World::SetDirection(float angle1, float u) { Aim(angle1, u, kin::Degrees::TimesPiOver180); }

void World::SetVelocity(int16_t i, float s, int p) {
    StepLen = F(double(Diam) * StepFactor);
    const kin::Vec3f v = Velocity(double(F(double(s) * StepLen)), p);
    VelX[i] = v.x;
    VelY[i] = v.y;
    VelZ[i] = v.z;
}

void World::RandomVelocity(int16_t i) {
    rnd.reseed(port.timeOfDay());
    const float angle1 = F(rnd.next() * 180.0 + 60.0);
    SetDirection(angle1, rnd.next());

    // The speed: a uniformly chosen entry of the table, so the bands' shares
    // give the distribution.
    SpeedTries = 0;
    int k;
    do {
        k = static_cast<int>(num::Int(rnd.next() * 400.0));
        ++SpeedTries;
    } while (SpeedTable[k] == 0 && SpeedTries < 1000);
    float s = F(SpeedTable[k] * double(TempFactor) / 58.0 * lab.speedScale());
    if (s == 0) s = 1;

    const int p = static_cast<int>(num::Int(rnd.next() * 6.0 + 1.0));
    SetVelocity(i, s, p);
}

void World::AssignSpeeds(int16_t first, int16_t edge, int16_t count) {
    FillSpeedTable();
    const int16_t layer = static_cast<int16_t>(edge * edge);
    const int16_t base = static_cast<int16_t>((first - 1) * count);
    for (int16_t a = 0; a < edge; ++a)
        for (int16_t b = 0; b < layer; ++b)
            RandomVelocity(static_cast<int16_t>(b + base + a * layer));
}

// ---- Shuffle and scatter -----------------------------------------------------

void World::ShuffleList(int16_t n) {
    rnd.reseed(port.timeOfDay());
    if (n <= 0) return;
    std::copy(ShuffleIn, ShuffleIn + n, ShuffleOut);
    for (int k = 0; k < n; ++k) {
        const int top = n - k - 1;
        int j = static_cast<int>(num::Int(F(float(n - k) * rnd.next())));
        j = std::min(j, top);  // never past the unshuffled part
        std::swap(ShuffleOut[top], ShuffleOut[j]);
    }
}

void World::ScatterParticles() {
    rnd.reseed(port.timeOfDay());
    const int16_t n = EdgeCubed;
    if (StirScatters(1)) ScatterRange(0, static_cast<int16_t>(n - 1));
    if (StirScatters(2)) ScatterRange(n, static_cast<int16_t>(2 * n - 1));
    if (solution.added > 0)
        ScatterRange(0, static_cast<int16_t>(kDSCrystalSize * solution.added - 1));
}

bool World::StirScatters(int16_t solid) const {
    // The mixture's slot ranges stay set after a reset (MixType is kept), so
    // during a saturated solution they would name circles of other crystals,
    // or none at all: they are passed over then.
    return solution.added <= 0 && (MixType == solid || BothAdded);
}

void World::ScatterRange(int16_t a, int16_t b) {
    const float d = Diam;
    const float half = F(d / 2.0);
    const float inner = F(Radius - double(half));
    const float top = LiquidTop();
    const float depthSpan = F(F(LiquidHeight - double(d)) - 1.0);
    const float ax = AxisX();
    for (int16_t i = a; i <= b && i < kSlots; ++i) {
        if (i < 0 || !scene.circles.exists(i)) continue;
        // Uniform in the radius, not in the area: the axis gets more of them.
        PolarR = F(inner * double(rnd.next()));
        PolarA = F(F(rnd.next() * 360.0) * kDegree);
        PosX[i] = F(ax + PolarR * std::cos(double(PolarA)) - half);
        PosZ[i] = F(PolarR * std::sin(double(PolarA)) + Radius - half);
        PosY[i] = F(num::Int(depthSpan * double(rnd.next())) + top);
        Project(i, d);
        Shape& s = scene.circles[i];
        s.left = ScrLeft[i];
        s.top = ScrTop[i];
    }
}

// ---- Motion ------------------------------------------------------------------

void World::MoveParticle(int16_t i, float d) {
    const float half = F(d / 2.0);
    const float ax = AxisX();
    const float inner = F(Radius - double(half));

    // The wall test looks at the centre before the move: a particle that
    // crossed the wall on the last tick turns round now.
    PosX[i] = F(PosX[i] + double(half));
    PosZ[i] = F(PosZ[i] + double(half));
    const double dx = double(PosX[i]) - ax, dz = double(PosZ[i]) - Radius;
    const float f = F(dx * dx + dz * dz);
    if (!(F(double(inner) * inner) > f)) ReflectWall(i);
    PosX[i] = F(PosX[i] - double(half));
    PosZ[i] = F(PosZ[i] - double(half));

    PosX[i] = F(PosX[i] + double(VelX[i]));
    PosZ[i] = F(PosZ[i] + double(VelZ[i]));

    const float top = LiquidTop();
    const float bottom = LiquidBottom(d);
    if (top >= PosY[i]) VelY[i] = -VelY[i];
    if (!(bottom > PosY[i])) VelY[i] = -VelY[i];
    PosY[i] = F(PosY[i] + double(VelY[i]));

    // Whatever crossed the wall is put back on it along its own angle.
    ToPolar(i, d);
    if (!(inner >= PolarR)) {
        PolarR = inner;
        PosX[i] = F(ax + PolarR * std::cos(double(PolarA)) - half);
        PosZ[i] = F(PolarR * std::sin(double(PolarA)) + Radius - half);
    }
    if (top > PosY[i]) PosY[i] = top;
    if (!(bottom >= PosY[i])) PosY[i] = bottom;

    // Deeper particles are drawn smaller: 100 % at the front, 90 % at the back.
    ScrDiam[i] = F(d * std::fabs(1.0 - double(PosZ[i]) / F(VesselDepth - double(d)) * 0.1));
    Project(i, ScrDiam[i]);
    Shape& s = scene.circles[i];
    s.width = s.height = ScrDiam[i];
    s.left = ScrLeft[i];
    s.top = ScrTop[i];
}

void World::ReflectWall(int16_t i) {
    // Mirror (VelX, VelZ) on the tangent of the wall at the particle's angle:
    // the radial part changes sign, the tangential part stays.
    const float a = F(double(PosX[i]) - AxisX());
    const float b = F(double(PosZ[i]) - Radius);
    const double phi = AxisAngle(a, b);
    const double sn = std::sin(phi), cs = std::cos(phi);
    const float A = F(sn * sn - cs * cs);
    const float B = F(sn * cs);
    const double c = VelX[i], e = VelZ[i];
    VelX[i] = F(c * A - 2.0 * e * B);
    VelZ[i] = F(-2.0 * c * B - e * A);
}

void World::ToPolar(int16_t i, float d) {
    const double half = d / 2.0;
    RelX = F(F(F(double(PosX[i]) - Radius) - 20.0 * MarginUnit) + half);
    RelZ = F(F(double(PosZ[i]) - Radius) + half);
    PolarR = F(std::sqrt(double(RelX) * RelX + double(RelZ) * RelZ));
    PolarA = F(AxisAngle(RelX, RelZ));
}
