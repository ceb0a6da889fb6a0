#pragma once
// The toolkit's own texts (a text box's context menu, the buttons of message
// boxes) in Catalan, like the rest of the interface.

/// Loads the toolkit's Catalan translations into the application, whatever
/// the system's language. Returns false when they are not installed (the
/// toolkit's texts then stay in English). Call once, after the QApplication
/// exists.
bool installCatalanToolkitTexts();
