#pragma once
// The windows name Windows fonts; on other systems they are drawn in free
// fonts of the same metrics, so texts stay inside the places laid out for them.

/// Installs the font substitutions and makes sure the application's own font
/// (menus, message boxes) is a proportional sans serif. Call once, after the
/// QApplication exists.
void installFontFallbacks();
