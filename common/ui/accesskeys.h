#pragma once
// Access keys that can be seen on every letter.
class QMenuBar;

/// Draws the underline of each menu's access key below the descenders of the
/// menu bar's font, so that it stays visible under letters such as "j" or "p"
/// (the font's own underline crosses their tails). Captions and access keys
/// are unchanged.
void useClearAccessKeys(QMenuBar* bar);
