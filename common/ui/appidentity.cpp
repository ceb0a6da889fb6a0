#include "common/ui/appidentity.h"

#include <langinfo.h>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <clocale>
#include <cstring>

void setApplicationIdentity() {
    // Titles are Catalan. Besides the UTF-8 _NET_WM_NAME, X11 windows carry
    // the old WM_NAME, which Xlib converts from the process's character set:
    // started without a UTF-8 locale (no LANG, LANG=C) it would hold the
    // UTF-8 bytes as Latin-1, "sÃ²lid". Only the character set changes here,
    // for this process; child processes keep the environment as it is.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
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
