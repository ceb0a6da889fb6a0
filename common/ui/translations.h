#pragma once
// The toolkit's own texts (a text box's context menu, the buttons of message
// boxes) in the interface's language.
#include <string>

/// Loads the toolkit's translations for the interface language `code` ("ca",
/// "oc", "es", "en") into the application, in place of any loaded before;
/// Aranese, which the toolkit lacks, takes the Catalan ones. Returns false
/// when they are not installed (the toolkit's texts then stay in English).
/// Call after the QApplication exists.
bool installToolkitTexts(const std::string& code);

/// The same for Catalan, whatever the system's language.
bool installCatalanToolkitTexts();
