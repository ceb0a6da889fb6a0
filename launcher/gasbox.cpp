/*
 * Simulates a gas of equal spheres and keeps the owner's circles in step with it. Box, diameter,
 * perspective and count must be set first, through Configure or field by field; PlaceParticles
 * then draws positions and directions, and each StepGas advances the particles by one tick.
 * Project is the link from the 3-D state to the screen, so it follows each placement and each
 * move. OrderByDepth works on the screen values that Project left, not on the positions.
 */
#include "launcher/gasbox.h"

#include <cmath>

#include "common/numbers.h"

using num::F;

// The menu gas follows the screen and reaches beyond its small box on the left
// and at the top, so that the box shows a piece of a larger gas; the
// calibration gas is fixed and invisible (circles in the box's own colour).
const GasConfig kGasConfigs[2] = {
    {"frmMenu", 5000, 400, true, 0.2f, 0, -1000, -1500, 0, true, true, rgb(75, 175, 0), 3400, true},
    {"Optim_Boles", 6000, 256, false, 0, 1500, 0, 0, 0, false, false, rgb(192, 255, 255), 8000,
     false},
};

namespace {
// 1 - 0.8 as the double it is, not 0.2.
constexpr double kShrink = 1 - 0.8;
inline float sq(double v) { return F(v * v); }
}  // namespace

GasBox::GasBox(GasKind kind, ShapeArray& shapes, Random& rnd, Platform& port)
    : config_(&gasConfig(kind)), shapes_(shapes), rnd_(rnd), port_(port) {}

// Only the menu gas follows s. Its perspective is a share of the box after scaling, 5000 * 0.2 =
// 1000 at s = 1; the calibration gas has ratio 0 and takes the fixed 1500.
void GasBox::Configure(float s, int16_t count) {
    const GasConfig& c = *config_;
    const double f = c.scaled ? s : 1.0;
    BoxSizeX = BoxSizeY = BoxSizeZ = F(c.boxSize * f);
    Diam = F(c.diam * f);
    if (c.perspRatio > 0)
        SetPerspective(F(BoxSizeX * double(c.perspRatio)), F(BoxSizeY * double(c.perspRatio)));
    else
        SetPerspective(c.perspFixed, c.perspFixed);
    NumParticles = count;
    NumShapes = kGasShapes;
}

void GasBox::SetPerspective(float px, float py) {
    PerspX = px;
    PerspY = py;
    PerspLen = kin::ShiftLength(PerspX, PerspY);
    PerspAngle = kin::ShiftAngle(PerspX, PerspY);
}

void GasBox::PlaceParticles() {
    const GasConfig& c = *config_;
    for (int16_t i = 0; i < NumShapes; ++i) shapes_[i].visible = false;
    rnd_.reseed(port_.timeOfDay());
    for (int16_t i = 0; i < NumParticles; ++i) {
        Shape& sh = shapes_[i];
        if (c.colourPerParticle) {
            const int b = static_cast<int>(std::floor(255.0 * rnd_.next() + 1));
            sh.fill = sh.border = rgb(75, 175, b);
        } else {
            sh.fill = sh.border = c.fixedColour;
            sh.width = sh.height = Diam;
        }
        // At most nine draws: the ninth position is kept even if it overlaps, so a crowded box
        // cannot hold the loop forever. With box 5000 and diameter 400 a coordinate falls in 0 to
        // 4598.
        for (int failures = 0;;) {
            PosX[i] = F(std::floor((double(BoxSizeX) - Diam - 1) * rnd_.next()));
            PosY[i] = F(std::floor((double(BoxSizeY) - Diam - 1) * rnd_.next()));
            PosZ[i] = F(std::floor((double(BoxSizeZ) - Diam - 1) * rnd_.next()));
            if (!Overlaps(i) || ++failures >= 9) break;
        }
        Project(i);
        sh.visible = true;
        // SetDirection builds the velocity from Speed, so this must come before DrawDirection.
        Speed = Diam;
        DrawDirection(i);
    }
}

bool GasBox::Overlaps(int16_t i) const {
    const float diam2 = sq(Diam);
    for (int16_t j = 0; j < i; ++j) {
        const double dy = double(PosY[j]) - PosY[i];
        const double dx = double(PosX[j]) - PosX[i];
        const double dz = double(PosZ[j]) - PosZ[i];
        if (diam2 > F(dy * dy + dx * dx + dz * dz)) return true;
    }
    return false;
}

void GasBox::DrawDirection(int16_t i) {
    rnd_.reseed(port_.timeOfDay());
    const float r1 = rnd_.next();
    const float r2 = rnd_.next();
    const float r3 = rnd_.next();
    SetDirection(i, r1, r2, r3);
}

void GasBox::SetDirection(int16_t i, float r1, float r2, float r3) {
    Aim(F(180.0 * r1), r2, kin::Degrees::TimesPiThenOver180);
    // The third draw picks one of six orders, 1 to 6: r3 = 0.5 gives floor(3 + 1) = 4.
    const kin::Vec3f v = Velocity(Speed, static_cast<int>(std::floor(6.0 * r3 + 1)));
    VelX[i] = v.x;
    VelY[i] = v.y;
    VelZ[i] = v.z;
}

void GasBox::CollideWithLater(int16_t p) {
    float* pos[3] = {PosX, PosY, PosZ};
    float* vel[3] = {VelX, VelY, VelZ};
    // Starting after p makes StepGas test each pair once per tick; a second test could swap the
    // velocities back.
    for (int16_t j = p + 1; j < NumParticles; ++j) {
        const double dx = double(PosX[j]) - PosX[p];
        const double dy = double(PosY[j]) - PosY[p];
        const double dz = double(PosZ[j]) - PosZ[p];
        const float r = F(std::sqrt(dx * dx + dy * dy + dz * dz) / Diam);
        // Coinciding centres give r = 0 and are skipped, because r is a divisor below. At diameter
        // 400 and distance 300, r is 0.75, and an offset of 300 along one axis grows to 300 / 0.75
        // = 400.
        if (!(r > 0 && r <= 1)) continue;
        for (int a = 0; a < 3; ++a) {
            // p takes the other's velocity as whole numbers; j takes p's as is.
            const float t = num::CInt(vel[a][j]);
            vel[a][j] = vel[a][p];
            vel[a][p] = t;
            // p moves back along the line of centres to one diameter from j.
            pos[a][p] = F(pos[a][j] - (double(pos[a][j]) - pos[a][p]) / r);
        }
    }
}

void GasBox::StepGas() {
    const GasConfig& c = *config_;
    const float low[3] = {c.lowX, c.lowY, c.lowZ};
    const float extent[3] = {BoxSizeX, BoxSizeY, BoxSizeZ};
    float* pos[3] = {PosX, PosY, PosZ};
    float* vel[3] = {VelX, VelY, VelZ};
    for (int16_t i = 0; i < NumParticles; ++i) {
        CollideWithLater(i);
        for (int a = 0; a < 3; ++a) {
            const float L = low[a];
            const float U = F(double(extent[a]) - Diam);
            float& P = pos[a][i];
            float& V = vel[a][i];
            // The wall tests look at the position before the move. With upper wall 4600, a
            // particle at 4500 with V = 300 reaches 4800 and is clamped to 4600; the next tick
            // finds it on the wall, turns V to -300 and moves it to 4300.
            if (!(P > L)) V = -V;
            if (!(U > P)) V = -V;
            P = F(double(P) + V);
            if (P < L) P = L;
            if (P > U) P = U;
        }
        Project(i);
    }
}

void GasBox::Project(int16_t i) {
    // Depth as a fraction: 0 at the front wall, 1 at the back. In the menu gas a circle of 400 at
    // the front is drawn 400 * 0.8 = 320 wide at the back.
    const double f = F(PosZ[i] / (double(BoxSizeZ) - Diam));
    const kin::Oblique shift{PerspLen, PerspAngle};
    ScrLeft[i] = F(shift.Right(f) + PosX[i]);
    ScrTop[i] = F(PosY[i] + double(PerspY) - shift.Up(f));
    Shape& sh = shapes_[i];
    if (config_->shrinkWithDepth) {
        ScrDiam[i] = F(Diam * std::fabs(1 - f * kShrink));
        sh.width = sh.height = ScrDiam[i];
    } else {
        sh.width = sh.height = Diam;
    }
    sh.left = ScrLeft[i];
    sh.top = ScrTop[i];
}

void GasBox::OrderByDepth() {
    for (int16_t i = 0; i < NumParticles; ++i) {
        for (int16_t j = i + 1; j < NumParticles; ++j) {
            const double dt = double(ScrTop[j]) - ScrTop[i];
            const double dl = double(ScrLeft[j]) - ScrLeft[i];
            const float e = F(std::sqrt(dt * dt + dl * dl));
            // Circles count as overlapping when their corners are closer than the mean of their
            // diameters. With 400 for i and 320 for j the ratio 0.8 floors to 0 and i goes to the
            // front; equal sizes give 1 and send i to the back.
            if (F((double(ScrDiam[i]) + ScrDiam[j]) / 2) > e) {
                // 0: to the front (the nearer, larger one); 1: to the back.
                if (std::floor(ScrDiam[j] / double(ScrDiam[i])) == 0)
                    shapes_.bringToFront(i);
                else
                    shapes_.sendToBack(i);
                shapes_[i].left = ScrLeft[i];
                shapes_[i].top = ScrTop[i];
            }
        }
    }
}
