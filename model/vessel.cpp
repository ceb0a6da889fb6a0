#include "model/tulvenes.h"

void Tulvenes::DrawVessel() {}
void Tulvenes::RedrawLiquid() {}
void CCilindro::Cilindro(ModelCommon&, Canvas&, float, float, float, float, float, int16_t,
                         int16_t, float, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                         int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                         int16_t, int16_t, int16_t, int16_t) {}
