#include "model/tulvenes.h"

void Tulvenes::ResetMixture() {}
void Tulvenes::ResetSaturated() {}
