#include "model/tulvenes.h"

void Tulvenes::CreateDSCrystals() {}
void Tulvenes::DSTipusA_Click() {}
void Tulvenes::DSTipusB_Click() {}
void Tulvenes::DSTipusC_Click() {}
void Tulvenes::DSTemp_Click() {}
void Tulvenes::DSAfegir_Click() {}
void Tulvenes::SetScrollTemp(int value) {}
void Tulvenes::VScrollTemp_Change() {}
