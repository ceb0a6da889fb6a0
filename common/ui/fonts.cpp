#include "common/ui/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStringList>

void installFontFallbacks() {
    const QStringList sans{"Liberation Sans", "Arimo", "DejaVu Sans", "Nimbus Sans"};
    for (const char* family : {"MS Sans Serif", "Arial", "Arial Black"})
        QFont::insertSubstitutions(family, sans);
    QFont::insertSubstitutions("Monotype Corsiva",
                               {"URW Chancery L", "Z003", "Liberation Serif", "DejaVu Serif"});

    // Without a desktop theme (a bare X session, a minimal install) Qt may
    // settle on a monospaced face for its own font.
    QFont app = QApplication::font();
    if (QFontInfo(app).fixedPitch()) {
        app.setFamilies(sans);
        QApplication::setFont(app);
    }
}
