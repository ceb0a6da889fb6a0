// Draws the pictures that lie beside the programs: the two information panels
// of the launcher ("Sobre aquest treball...." and "Recomanacions d'ús") at the
// size of their boxes for each screen factor, and the program's icon.
//
//   tulvenes_pictures SOURCE_DIR OUT_DIR
//
// SOURCE_DIR holds SobreAquestTreball.html and Recomana.html (the panel texts);
// OUT_DIR receives the six JPEG files, the tulvenes-N.png icons and the same
// icon scalable, tulvenes.svg.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QTextStream>
#include <cmath>
#include <cstdio>

#include "panelpicture.h"

using namespace pictures;

namespace {

// The icon: a glass of liquid with a crystal dissolving in it, `s` pixels
// square. The full-bleed form fills the whole square (a phone cuts its own
// shape out of it, keeping the middle 80 %) and has no transparent corners,
// as home screens want.
void paintIcon(QPainter& p, double s, bool fullBleed = false) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, s);
    bg.setColorAt(0, QColor(220, 255, 255));
    bg.setColorAt(1, QColor(175, 255, 210));
    if (fullBleed) {
        p.fillRect(QRectF(0, 0, s, s), bg);
        drawVessel(p, QRectF(s * 0.24, s * 0.25, s * 0.52, s * 0.52), true);
        return;
    }
    QPainterPath tile;
    tile.addRoundedRect(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94), s * 0.16, s * 0.16);
    p.fillPath(tile, bg);
    p.setPen(QPen(kBlue, s * 0.03));
    p.drawPath(tile);
    drawVessel(p, QRectF(s * 0.2, s * 0.22, s * 0.6, s * 0.6), true);
}

QImage drawIcon(int size, bool fullBleed = false) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintIcon(p, size, fullBleed);
    return img;
}

// The same drawing as a scalable picture, for the desktop's scalable icon size.
bool saveIconSvg(const QString& path) {
    constexpr int kSize = 256;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSize, kSize));
    svg.setViewBox(QRect(0, 0, kSize, kSize));
    svg.setTitle("Tulvenes sòlid-líquid");
    svg.setDescription("Un got de líquid amb un cristall que s'hi dissol");
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    paintIcon(p, kSize);
    return p.end();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir src(QString::fromLocal8Bit(argv[1])), out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    for (const Panel& panel : kPanels) {
        QFile file(src.filePath(QString(panel.base) + ".html"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        const QString html = QString::fromUtf8(file.readAll());
        for (const Factor& factor : kFactors) {
            int textSize = 0;
            const QImage img =
                drawPanel(panel, factor.f, QString::fromUtf8(panel.title), html, &textSize);
            const QString name = QString("%1%2.jpg").arg(panel.base, factor.suffix);
            if (!save(img, out.filePath(name), "jpg")) return 1;
            std::printf("%s %dx%d text %d px\n", qPrintable(name), img.width(), img.height(),
                        textSize);
        }
    }
    for (int size : {48, 64, 128, 192, 256, 512}) {
        const QString name = QString("tulvenes-%1.png").arg(size);
        if (!save(drawIcon(size), out.filePath(name), "png")) return 1;
    }
    // For home screens: the maskable icon and the one a tablet's browser asks for.
    if (!save(drawIcon(512, true), out.filePath("tulvenes-maskable-512.png"), "png")) return 1;
    if (!save(drawIcon(180, true), out.filePath("tulvenes-apple-touch-180.png"), "png")) return 1;
    if (!saveIconSvg(out.filePath("tulvenes.svg"))) return 1;
    return 0;
}
