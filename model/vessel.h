#pragma once
// One piece of the drawn glass vessel: two ellipses joined by side lines, the
// regions between them filled by flood fill.
#include <cstdint>

class Canvas;
struct ModelCommon;

class CCilindro {
  public:
    /// Draws one cylinder piece into `Caixa` (see the parameter list of the
    /// vessel drawing); `Frm` is the model, passed and not used for drawing.
    void Cilindro(ModelCommon& Frm, Canvas& Caixa, float Lx, float Ly, float Ix, float Iy, float pr,
                  int16_t Lext, int16_t Lint, float Control_Linea, int16_t r11, int16_t r12,
                  int16_t r13, int16_t r21, int16_t r22, int16_t r23, int16_t r31, int16_t r32,
                  int16_t r33, int16_t r41, int16_t r42, int16_t r43, int16_t r51, int16_t r52,
                  int16_t r53, int16_t r61, int16_t r62, int16_t r63);
};
