#include "model/tulvenes.h"

void Tulvenes::AccionsInici_Click() {}
void Tulvenes::AccionsCongelar_Click() {}
void Tulvenes::AccionsMarcar_Click() {}
void Tulvenes::Caja_MouseDown(int button, int shift, float x, float y) {}
void Tulvenes::EinesPsolidA_Click() {}
void Tulvenes::EinesPsolidD_Click() {}
void Tulvenes::EinesDiamAfAu_Click() {}
void Tulvenes::EinesDiamAfDi_Click() {}
