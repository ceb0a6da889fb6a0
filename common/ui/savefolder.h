#pragma once
// The folder in which the save dialogs open. An installed copy runs in a hidden folder of the
// user's, where a pupil would never find a saved file again: the dialogs open in the user's
// documents folder (as the desktop names it), or in the home folder when there is none, and
// after a save in the folder last saved into, for as long as the program runs.
#include <QString>

namespace savefolder {

/// The folder the next save dialog opens in: the last one remembered while it still exists,
/// else the documents folder when it exists, else the home folder.
QString current();
/// Remembers the folder of a file the user chose in a save dialog.
void remember(const QString& chosenFile);
/// Forgets the remembered folder, as at the program's start.
void forget();

}  // namespace savefolder
