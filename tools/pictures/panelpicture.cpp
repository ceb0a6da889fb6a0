#include "panelpicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLinearGradient>
#include <QRandomGenerator>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pictures {

constexpr double kTwipsPerPixel = 15.0;  // 96 dots per inch

const Panel kPanels[2] = {
    {"SobreAquestTreball", "Sobre aquest treball", 6015, 9015, 10300 - 5550, 8520, 1095, 375, true},
    {"Recomana", "Recomanacions d'ús", 4455, 9200, 6850 - 3550, 8735, 1095, 375, false},
};
const Factor kFactors[3] = {{1.0, ""}, {0.78125, "800"}, {1.125, "1152"}};

const QColor kBlue(0, 0, 192);

namespace {

const QColor kParticleFill(0, 160, 255), kParticleBorder(0, 0, 255);
const QColor kLiquid(225, 255, 200), kSurface(170, 255, 185), kGlass(90, 90, 90);

int px(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

void drawParticle(QPainter& p, QPointF c, double d, QColor fill = kParticleFill,
                  QColor border = kParticleBorder) {
    p.setPen(QPen(border, std::max(1.0, d / 12)));
    p.setBrush(fill);
    p.drawEllipse(c, d / 2, d / 2);
}

}  // namespace

// What the model shows, in a few strokes.
void drawVessel(QPainter& p, QRectF r, bool dissolving) {
    const double rim = r.height() * 0.12;
    const double liquidTop = r.top() + r.height() * 0.3;
    QRectF liquid(r.left(), liquidTop, r.width(), r.bottom() - liquidTop);
    p.setPen(Qt::NoPen);
    p.setBrush(kLiquid);
    p.drawRect(liquid);
    p.setBrush(kSurface);
    p.drawEllipse(QRectF(r.left(), liquidTop - rim / 2, r.width(), rim));
    const double d = r.width() / 11;
    // crystal: a cube seen from the front, three rows of three
    const double cx = r.left() + r.width() * 0.2, cy = r.bottom() - d * 0.8;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) drawParticle(p, {cx + col * d, cy - row * d}, d);
    if (dissolving) {
        QRandomGenerator rng(11);
        for (int i = 0; i < 9; ++i) {
            const double x = r.left() + r.width() * (0.5 + 0.42 * rng.generateDouble());
            const double y = liquidTop + d + (liquid.height() - 2 * d) * rng.generateDouble();
            drawParticle(p, {x, y}, d * (0.75 + 0.25 * rng.generateDouble()));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGlass, std::max(1.5, r.width() / 60)));
    p.drawEllipse(QRectF(r.left(), r.top() - rim / 2, r.width(), rim));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
    p.drawLine(QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom()));
    p.drawArc(QRectF(r.left(), r.bottom() - rim / 2, r.width(), rim), 180 * 16, 180 * 16);
}

namespace {

// Lays the text out in the given rectangle with the largest font that fits.
// Returns the pixel size used.
int drawText(QPainter& p, const QString& html, QRectF box) {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    int size = 40;
    for (; size > 6; --size) {
        QFont font("DejaVu Sans");
        font.setPixelSize(size);
        doc.setDefaultFont(font);
        doc.setIndentWidth(size * 1.1);
        doc.setDefaultStyleSheet(
            QString("h3 { color: #0000c0; font-size: %1px; margin-top: %2px; margin-bottom: %3px; }"
                    "p { margin-top: 0px; margin-bottom: %3px; }"
                    "li { margin-bottom: %4px; }"
                    "b { color: #000080; }")
                .arg(int(size * 1.15))
                .arg(int(size * 0.5))
                .arg(int(size * 0.45))
                .arg(int(size * 0.25)));
        doc.setHtml(html);
        doc.setTextWidth(box.width());
        if (doc.size().height() <= box.height()) break;
    }
    p.save();
    p.translate(box.topLeft());
    doc.drawContents(&p, QRectF(0, 0, box.width(), box.height()));
    p.restore();
    return size;
}

}  // namespace

QImage drawPanel(const Panel& panel, double f, const QString& title, const QString& html,
                 int* textSize) {
    const int w = px(panel.width * f), h = px(panel.height * f);
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(255, 255, 222));
    bg.setColorAt(1, QColor(214, 255, 255));
    p.fillRect(img.rect(), bg);

    const double m = w * 0.05;  // margin
    // title band
    const double band = h * 0.085;
    p.fillRect(QRectF(0, 0, w, band), kBlue);
    QFont tf("DejaVu Sans");
    tf.setBold(true);
    tf.setPixelSize(int(band * 0.42));
    while (QFontMetricsF(tf).horizontalAdvance(title) > w - 2 * m && tf.pixelSize() > 8)
        tf.setPixelSize(tf.pixelSize() - 1);
    p.setFont(tf);
    p.setPen(Qt::white);
    p.drawText(QRectF(m, 0, w - 2 * m, band), Qt::AlignVCenter | Qt::AlignLeft, title);
    // a row of particles under the band, the model's own mark
    const double d = band * 0.28;
    for (int i = 0; i < 12; ++i) {
        const double x = m + d / 2 + i * (w - 2 * m - d) / 11.0;
        drawParticle(p, {x, band + d * 0.9}, d, i % 3 == 2 ? QColor(0, 170, 50) : kParticleFill,
                     i % 3 == 2 ? QColor(30, 85, 0) : kParticleBorder);
    }
    double top = band + d * 2.0;

    // the "Tancar" button of the launcher covers this strip at the bottom
    const QRectF button(panel.buttonLeft * f / kTwipsPerPixel, panel.buttonTop * f / kTwipsPerPixel,
                        panel.buttonWidth * f / kTwipsPerPixel,
                        panel.buttonHeight * f / kTwipsPerPixel);
    const double bottom = button.top() - m * 0.5;

    if (panel.illustration) {
        const double vh = h * 0.1, vw = vh * 1.1;
        const double gap = w * 0.1;
        drawVessel(p, QRectF(w / 2 - gap / 2 - vw, top + vh * 0.08, vw, vh), false);
        drawVessel(p, QRectF(w / 2 + gap / 2, top + vh * 0.08, vw, vh), true);
        top += vh * 1.25;
    }
    *textSize = drawText(p, html, QRectF(m, top, w - 2 * m, bottom - top));

    // the program's name at the left of the button
    QFont nf("DejaVu Sans");
    nf.setItalic(true);
    nf.setPixelSize(std::max(8, int(button.height() * 0.5)));
    p.setFont(nf);
    p.setPen(kBlue);
    p.drawText(QRectF(m, button.top(), button.left() - 1.5 * m, button.height()),
               Qt::AlignVCenter | Qt::AlignLeft, "Tulvenes sòlid-líquid");
    p.setPen(QPen(kBlue, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return img;
}

bool save(const QImage& img, const QString& path, const char* format) {
    QImageWriter writer(path, format);
    if (QByteArray(format) == "jpg") writer.setQuality(92);
    if (!writer.write(img)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

}  // namespace pictures
