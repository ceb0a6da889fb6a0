#include "model/tulvenes.h"

void Tulvenes::CreateStopwatchControls() {}
void Tulvenes::EinesCrono_Click() {}
void Tulvenes::cmdIniciCrono_Click() {}
void Tulvenes::Crono_Timer() {}
void Tulvenes::cmdTancarCrono_Click() {}
