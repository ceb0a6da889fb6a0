#include "model/tulvenes.h"

void Tulvenes::Fall1() {}
void Tulvenes::Dissolve1() {}
void Tulvenes::Fall2() {}
void Tulvenes::Dissolve2() {}
void Tulvenes::FallDS(int16_t n) {}
void Tulvenes::DissolveDS(int16_t n) {}
