#pragma once
// The help window "Ajuda": the core's help form in a separate window without
// owner.
#include <vector>

#include "common/form.h"

class QWidget;
class Tulvenes;

/// Opens, raises or forgets the help window as the core's help form and the
/// commands it left for the window say; called by the main window after
/// every event.
void syncHelpWindow(Tulvenes& core, const std::vector<FormCommand>& commands);

/// The help window now open, or nullptr.
QWidget* currentHelpWindow();
