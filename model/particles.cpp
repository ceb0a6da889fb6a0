#include "model/particles.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/kinematics.h"
#include "common/numbers.h"
#include "common/random.h"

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

float LiquidSpace::bottom(float d) const { return F(F(top + double(height)) - d); }

void Particles::reset() { *this = Particles(); }

// ---- Speeds and velocities ---------------------------------------------------

void Particles::FillSpeedTable() {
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

void Particles::SetDirection(float angle1, float u) {
    Aim(angle1, u, kin::Degrees::TimesPiOver180);
}

void Particles::SetVelocity(int16_t i, float s, float stepLen, int p) {
    StepLen = stepLen;
    const kin::Vec3f v = Velocity(double(F(double(s) * StepLen)), p);
    VelX[i] = v.x;
    VelY[i] = v.y;
    VelZ[i] = v.z;
}

void Particles::RandomVelocity(int16_t i, Random& rnd, double timeOfDay, float tempFactor,
                               double speedScale, float stepLen) {
    rnd.reseed(timeOfDay);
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
    float s = F(SpeedTable[k] * double(tempFactor) / 58.0 * speedScale);
    if (s == 0) s = 1;

    const int p = static_cast<int>(num::Int(rnd.next() * 6.0 + 1.0));
    SetVelocity(i, s, stepLen, p);
}

void Particles::ShuffleList(int16_t n, Random& rnd, double timeOfDay) {
    rnd.reseed(timeOfDay);
    if (n <= 0) return;
    std::copy(ShuffleIn, ShuffleIn + n, ShuffleOut);
    for (int k = 0; k < n; ++k) {
        const int top = n - k - 1;
        int j = static_cast<int>(num::Int(F(float(n - k) * rnd.next())));
        j = std::min(j, top);  // never past the unshuffled part
        std::swap(ShuffleOut[top], ShuffleOut[j]);
    }
}

// ---- Motion ------------------------------------------------------------------

void Particles::Step(const int16_t* released, const int16_t* moving, int16_t n, float d,
                     Random& rnd, double timeOfDay, const LiquidSpace& s) {
    for (int16_t k = 0; k < n; ++k) ShuffleIn[k] = released[k];
    ShuffleList(n, rnd, timeOfDay);
    for (int16_t k = 0; k < n; ++k) {
        const int16_t p = moving[k];
        SaveVX[p] = VelX[p];
        SaveVY[p] = VelY[p];
        SaveVZ[p] = VelZ[p];
    }
    for (int16_t k = 0; k < n; ++k) {
        const int16_t p = moving[k];
        const int16_t from = ShuffleOut[k];
        VelX[p] = SaveVX[from];
        VelY[p] = SaveVY[from];
        VelZ[p] = SaveVZ[from];
        Move(p, d, s);
    }
}

void Particles::Move(int16_t i, float d, const LiquidSpace& s) {
    const float half = F(d / 2.0);
    const float ax = s.axisX;
    const float inner = F(s.radius - double(half));

    // The wall test looks at the centre before the move: a particle that
    // crossed the wall on the last tick turns round now.
    PosX[i] = F(PosX[i] + double(half));
    PosZ[i] = F(PosZ[i] + double(half));
    const double dx = double(PosX[i]) - ax, dz = double(PosZ[i]) - s.radius;
    const float f = F(dx * dx + dz * dz);
    if (!(F(double(inner) * inner) > f)) ReflectWall(i, s);
    PosX[i] = F(PosX[i] - double(half));
    PosZ[i] = F(PosZ[i] - double(half));

    PosX[i] = F(PosX[i] + double(VelX[i]));
    PosZ[i] = F(PosZ[i] + double(VelZ[i]));

    const float top = s.top;
    const float bottom = s.bottom(d);
    if (top >= PosY[i]) VelY[i] = -VelY[i];
    if (!(bottom > PosY[i])) VelY[i] = -VelY[i];
    PosY[i] = F(PosY[i] + double(VelY[i]));

    // Whatever crossed the wall is put back on it along its own angle.
    ToPolar(i, d, s);
    if (!(inner >= PolarR)) {
        PolarR = inner;
        PosX[i] = F(ax + PolarR * std::cos(double(PolarA)) - half);
        PosZ[i] = F(PolarR * std::sin(double(PolarA)) + s.radius - half);
    }
    if (top > PosY[i]) PosY[i] = top;
    if (!(bottom >= PosY[i])) PosY[i] = bottom;

    // Deeper particles are drawn smaller: 100 % at the front, 90 % at the back.
    ScrDiam[i] = F(d * std::fabs(1.0 - double(PosZ[i]) / F(s.depth - double(d)) * 0.1));
    Project(i, ScrDiam[i], s);
}

void Particles::ReflectWall(int16_t i, const LiquidSpace& s) {
    // The radial part changes sign, the tangential part stays.
    const float a = F(double(PosX[i]) - s.axisX);
    const float b = F(double(PosZ[i]) - s.radius);
    const double phi = AxisAngle(a, b);
    const double sn = std::sin(phi), cs = std::cos(phi);
    const float A = F(sn * sn - cs * cs);
    const float B = F(sn * cs);
    const double c = VelX[i], e = VelZ[i];
    VelX[i] = F(c * A - 2.0 * e * B);
    VelZ[i] = F(-2.0 * c * B - e * A);
}

void Particles::ToPolar(int16_t i, float d, const LiquidSpace& s) {
    const double half = d / 2.0;
    RelX = F(F(F(double(PosX[i]) - s.radius) - 20.0 * s.margin) + half);
    RelZ = F(F(double(PosZ[i]) - s.radius) + half);
    PolarR = F(std::sqrt(double(RelX) * RelX + double(RelZ) * RelZ));
    PolarA = F(AxisAngle(RelX, RelZ));
}

void Particles::Project(int16_t i, float q, const LiquidSpace& s) {
    // Depth shifts the drawing right by PerspX and up by PerspY at the back.
    const double f = double(PosZ[i]) / F(s.depth - double(q));
    const kin::Oblique shift{s.perspLen, s.perspAngle};
    ScrLeft[i] = F(PosX[i] + shift.Right(f));
    ScrTop[i] = F(PosY[i] - shift.Up(f));
}

void Particles::Scatter(int16_t i, float d, Random& rnd, const LiquidSpace& s) {
    const float half = F(d / 2.0);
    const float inner = F(s.radius - double(half));
    const float depthSpan = F(F(s.height - double(d)) - 1.0);
    // Uniform in the radius, not in the area: the axis gets more of them.
    PolarR = F(inner * double(rnd.next()));
    PolarA = F(F(rnd.next() * 360.0) * kDegree);
    PosX[i] = F(s.axisX + PolarR * std::cos(double(PolarA)) - half);
    PosZ[i] = F(PolarR * std::sin(double(PolarA)) + s.radius - half);
    PosY[i] = F(num::Int(depthSpan * double(rnd.next())) + s.top);
    Project(i, d, s);
}
