// Draws the launcher's two information panels in another language, from the
// translations of their paragraphs in that language's catalogue, at the same
// sizes as the Catalan pictures (which are drawn once and kept as they are).
//
//   tulvenes_panel_pictures LANGUAGE CATALOGUE.mo OUT_DIR
//
// OUT_DIR receives SobreAquestTreball.jpg, Recomana.jpg and their 800 and 1152
// variants.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "common/i18n.h"
#include "launcher/panels.h"
#include "panelpicture.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LANGUAGE CATALOGUE.mo OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string code = argv[1];
    QFile mo(QString::fromLocal8Bit(argv[2]));
    if (!mo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    const QByteArray bytes = mo.readAll();
    if (!i18n::addCatalogue(code, std::string_view(bytes.constData(), bytes.size())) ||
        i18n::setLanguage(code) != code) {
        std::fprintf(stderr, "%s is not a catalogue for %s\n", argv[2], argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[3]));
    QDir().mkpath(out.path());
    for (const pictures::Panel& panel : pictures::kPanels) {
        const InfoPanel which =
            std::string(panel.base) == "Recomana" ? InfoPanel::Recom : InfoPanel::Sobre;
        const QString title = QString::fromUtf8(PanelTitle(which));
        const QString html = QString::fromStdString(PanelHtml(which));
        for (const pictures::Factor& factor : pictures::kFactors) {
            int textSize = 0;
            const QImage img = pictures::drawPanel(panel, factor.f, title, html, &textSize);
            const QString name = QString("%1%2.jpg").arg(panel.base, factor.suffix);
            if (!pictures::save(img, out.filePath(name), "jpg")) return 1;
        }
    }
    return 0;
}
