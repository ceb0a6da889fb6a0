#pragma once
// A crystal of particles, and the tray on which crystals wait above the vessel.
#include <cstdint>

class Canvas;
struct World;

class CSolido {
  public:
    float XB() const { return xb_; }
    void XB(float v) { xb_ = v; }
    float YB() const { return yb_; }
    void YB(float v) { yb_ = v; }
    float ZB() const { return zb_; }
    void ZB(float v) { zb_ = v; }

    /// Creates Num circles of diameter Dia with fill (cf1,cf2,cf3) and border
    /// (cc1,cc2,cc3), after the circles of the crystals created before.
    void Crea_Boles(World& Frm, int16_t Num, float Dia, int16_t cf1, int16_t cf2, int16_t cf3,
                    int16_t cc1, int16_t cc2, int16_t cc3);
    /// Places the crystal's particles as a cubic lattice at (XB, YB, ZB) and
    /// projects and shows their circles.
    void Vibracio_Boles(World& Frm, float Dia, int16_t NB0, int16_t Nx, int16_t Ny, int16_t Nz);

  private:
    float xb_ = 0, yb_ = 0, zb_ = 0;
};

class CBase {
  public:
    /// Draws the tray: a parallelogram plate with outline (r11,r12,r13),
    /// flood-filled from its centre with (r21,r22,r23).
    void Dibujo_Base(World& Frm, Canvas& Caixa, float Lx, float Ix, float Iy, float Ax, float Ay,
                     int16_t r11, int16_t r12, int16_t r13, int16_t r21, int16_t r22, int16_t r23);
};
