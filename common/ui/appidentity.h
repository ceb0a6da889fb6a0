#pragma once
// How the desktop knows both programs' windows as one application: the
// window class and the desktop entry's name (tulvenes, as its
// StartupWMClass says) and the project's icon on every window; and window
// titles that read right in X11's old WM_NAME too, whatever the locale.

/// Sets the application's name, desktop entry and window icon, and a UTF-8
/// character set for this process where the locale has none. Call once,
/// right after the QApplication exists and before any window is shown.
void setApplicationIdentity();
