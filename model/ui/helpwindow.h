#pragma once
// The help window "Ajuda": a separate window without owner, kept in step with
// the core's help state.
class QWidget;
class Tulvenes;

/// Opens, raises or forgets the help window as the core's state says; called
/// by the main window after every event.
void syncHelpWindow(Tulvenes& core);

/// The help window now open, or nullptr.
QWidget* currentHelpWindow();
