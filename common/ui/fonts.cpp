#include "common/ui/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStringList>

#include "common/fonts.h"

namespace {
QStringList families(const FontFallback& f) {
    QStringList out;
    for (const char* family : f.families) out << family;
    return out;
}
}  // namespace

void installFontFallbacks() {
    for (const FontFallback& f : fontFallbacks()) QFont::insertSubstitutions(f.family, families(f));
    const QStringList sans = families(*fontFallbackFor("Arial"));

    // Without a desktop theme (a bare X session, a minimal install) Qt may
    // settle on a monospaced face for its own font.
    QFont app = QApplication::font();
    if (QFontInfo(app).fixedPitch()) {
        app.setFamilies(sans);
        QApplication::setFont(app);
    }
}
