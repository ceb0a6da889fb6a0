#include "model/solids.h"

#include "model/tulvenes.h"

void CSolido::Crea_Boles(Tulvenes&, int16_t, float, int16_t, int16_t, int16_t, int16_t, int16_t,
                         int16_t) {}
void CSolido::Vibracio_Boles(Tulvenes&, float, int16_t, int16_t, int16_t, int16_t) {}
void CBase::Dibujo_Base(Tulvenes&, Canvas&, float, float, float, float, float, int16_t, int16_t,
                        int16_t, int16_t, int16_t, int16_t) {}
