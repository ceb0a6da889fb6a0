#include <optional>
#include "model/tulvenes.h"

void Tulvenes::ApplyCalibration(const std::optional<std::string>& secondField) {}
void Tulvenes::Load() {}
void Tulvenes::InitDefaults() {}
void Tulvenes::LayoutControls() {}
void Tulvenes::ScaleControls() {}
void Tulvenes::BuildDesign() {}
