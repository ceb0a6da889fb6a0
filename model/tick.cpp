#include "model/tulvenes.h"

void Tulvenes::tmrRellotge_Timer() {}
