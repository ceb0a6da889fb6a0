#include "common/ui/appidentity.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

void setApplicationIdentity() {
    // X11 takes the window class from the application's name; the desktop
    // entry's StartupWMClass names the same.
    QCoreApplication::setApplicationName(QStringLiteral("tulvenes"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tulvenes"));
    // The pictures are compiled into each program, so that a staged copy
    // shows them too; empty (the system's default) where they are not.
    QIcon icon;
    for (int size : {48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/tulvenes/icons/tulvenes-%1.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}
