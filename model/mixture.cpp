#include "model/tulvenes.h"

void Tulvenes::CreateMixCrystals() {}
void Tulvenes::MesclaESolid1_Click() {}
void Tulvenes::MesclaESolid2_Click() {}
void Tulvenes::MesclaESolid12_Click() {}
void Tulvenes::MesclaS1Sol_Click() {}
void Tulvenes::MesclaS1Insol_Click() {}
void Tulvenes::MesclaS2Sol_Click() {}
void Tulvenes::MesclaS2Insol_Click() {}
void Tulvenes::MesclaDSolid_Click() {}
void Tulvenes::AccionsAgitar_Click() {}
