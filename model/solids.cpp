// A crystal as a cubic lattice of particle circles, and the tray on which the
// crystals wait above the vessel.
#include "model/solids.h"

#include <cmath>

#include "common/canvas.h"
#include "common/kinematics.h"
#include "common/numbers.h"
#include "model/world.h"

using num::F;

void CSolido::Crea_Boles(World& Frm, int16_t Num, float Dia, int16_t cf1, int16_t cf2, int16_t cf3,
                         int16_t cc1, int16_t cc2, int16_t cc3) {
    ShapeArray& shapes = Frm.scene.circles;
    // Continue after the highest circle present; circle 0 is part of the
    // window and is reused by the first crystal after all others are gone.
    int highest = 0;
    for (int k = shapes.capacity() - 1; k > 0; --k)
        if (shapes.exists(k)) {
            highest = k;
            break;
        }
    const int first = highest > 0 ? highest + 1 : 0;
    for (int k = first; k < first + Num && k < kSlots; ++k) {
        if (k > 0 && !shapes.exists(k)) {
            shapes.create(k);  // hidden
            Frm.Shown[k] = false;
        }
        Shape& s = shapes[k];
        s.fill = rgb(cf1, cf2, cf3);
        s.border = rgb(cc1, cc2, cc3);
        s.width = s.height = Dia;
        Frm.particles.Bound[k] = true;
    }
}

void CSolido::Vibracio_Boles(World& Frm, float Dia, int16_t NB0, int16_t Nx, int16_t Ny,
                             int16_t Nz) {
    // Neighbours overlap by a twentieth of a diameter.
    const float p = F(Dia * 1.9 / 2.0);
    const double s = Frm.StepFactor;
    const double centre = (s - 1.0) / 2.0;
    const kin::Oblique oblique{Frm.PerspLen, Frm.PerspAngle};
    const double shiftX = oblique.BackRight();
    const double shiftY = oblique.BackUp();
    const float depth = F(Frm.VesselDepth - double(Dia));
    const int16_t layer = static_cast<int16_t>(Nx * Ny);
    // Front layer first, each circle sent to the back as it is placed: the
    // deeper layers end up behind the nearer ones, and the whole crystal
    // behind the particles already free in the liquid.
    for (int16_t i = 0; i < Nz; ++i) {
        for (int16_t j = 0; j < layer; ++j) {
            const int16_t k = static_cast<int16_t>(NB0 + j + i * layer);
            if (k < 0 || k >= kSlots) continue;
            const int c = j % Nx, r = j / Nx;
            Frm.particles.PosX[k] = F(xb_ + (c * s - centre) * p);
            Frm.particles.PosY[k] = F(yb_ - (r * s - centre) * p);
            Frm.particles.PosZ[k] = F(zb_ + (i * s - centre) * p);
            const double f = double(Frm.particles.PosZ[k]) / depth;
            Frm.particles.ScrLeft[k] = F(Frm.particles.PosX[k] + f * shiftX);
            Frm.particles.ScrTop[k] = F(Frm.particles.PosY[k] - f * shiftY);
            if (!Frm.scene.circles.exists(k)) continue;
            Shape& shape = Frm.scene.circles[k];
            shape.left = Frm.particles.ScrLeft[k];
            shape.top = Frm.particles.ScrTop[k];
            Frm.scene.circles.sendToBack(k);
            Frm.ShowParticle(k, true);
        }
    }
}

void CBase::Dibujo_Base(World& Frm, Canvas& Caixa, float Lx, float Ix, float Iy, float Ax, float Ay,
                        int16_t r11, int16_t r12, int16_t r13, int16_t r21, int16_t r22,
                        int16_t r23) {
    Caixa.setFillSolid(true);
    Caixa.setLineWidth(2);
    Frm.SeedXTw = F(F((Lx + double(Ax)) / 2.0) + Ix);
    Frm.SeedYTw = F(Ay / 2.0 + Iy);
    Frm.SeedX = Frm.SeedXTw;
    Frm.SeedY = Frm.SeedYTw;

    const Rgb outline = rgb(r11, r12, r13);
    const double front = F(Iy + double(Ay));
    Caixa.line(Ix, front, F(Ix + double(Lx)), front, outline);
    Caixa.line(F(Ix + double(Lx)), front, F(F(Ix + double(Lx)) + Ax), Iy, outline);
    Caixa.line(Ix, front, F(Ix + double(Ax)), Iy, outline);
    Caixa.line(F(Ix + double(Ax)), Iy, F(F(Ix + double(Ax)) + Lx), Iy, outline);

    // Flood the plate from its centre: every pixel connected to the seed
    // with the seed's colour takes the fill colour.
    Frm.SeedX = static_cast<float>(Caixa.toPxX(Frm.SeedXTw));
    Frm.SeedY = static_cast<float>(Caixa.toPxY(Frm.SeedYTw));
    Caixa.setFillColor(rgb(r21, r22, r23));
    const Rgb surface = Caixa.pixelAt(Frm.SeedXTw, Frm.SeedYTw);
    Frm.FillResult =
        Caixa.floodFill(static_cast<int>(Frm.SeedX), static_cast<int>(Frm.SeedY), surface);
}
