#pragma once
// The help window "Ajuda": a separate window without owner, kept in step with
// the core's help state.
#include <vector>

#include "common/form.h"

class QWidget;
class Tulvenes;

/// Opens, raises or forgets the help window as the core's state and the
/// commands it left for the window say; called by the main window after
/// every event.
void syncHelpWindow(Tulvenes& core, const std::vector<FormCommand>& commands);

/// The help window now open, or nullptr.
QWidget* currentHelpWindow();
