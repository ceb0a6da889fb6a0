#pragma once
// How the desktop knows both programs' windows as one application: the
// window class and the desktop entry's name (tulvenes, as its
// StartupWMClass says) and the project's icon on every window.

/// Sets the application's name, desktop entry and window icon. Call once,
/// right after the QApplication exists and before any window is shown.
void setApplicationIdentity();
