/*
 * Holds one folder for the whole process and tests it against the disk on each current(), so a
 * remembered folder deleted meanwhile gives way to the fallbacks.
 */
#include "common/ui/savefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& last() {
    static QString folder;
    return folder;
}
bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }
}  // namespace

namespace savefolder {

QString current() {
    if (isFolder(last())) return last();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt names ~/Documents even where the desktop has no such folder.
    if (isFolder(documents)) return documents;
    return QDir::homePath();
}

void remember(const QString& chosenFile) {
    const QString folder = QFileInfo(chosenFile).absolutePath();
    // A folder that does not exist leaves the earlier one remembered.
    if (isFolder(folder)) last() = folder;
}

void forget() { last().clear(); }

}  // namespace savefolder
