#include "common/ui/drawingpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <variant>

#include "common/i18n.h"

namespace {

QColor colour(Rgb c) { return QColor::fromRgba(c); }

QPen pen(Rgb c, float width, bool dashed = false) {
    QPen p(colour(c), width);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::RoundJoin);
    if (dashed) p.setStyle(Qt::DashLine);
    return p;
}

void paint(QPainter& p, const Drawing::Line& l) {
    p.setPen(pen(l.colour, l.width, l.dashed));
    p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
}

void paint(QPainter& p, const Drawing::Polyline& l) {
    QPolygonF points;
    for (size_t i = 0; i + 1 < l.xy.size(); i += 2) points << QPointF(l.xy[i], l.xy[i + 1]);
    p.setPen(pen(l.colour, l.width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
}

void paint(QPainter& p, const Drawing::Rect& r) {
    p.setPen(r.borderWidth > 0 ? pen(r.border, r.borderWidth) : QPen(Qt::NoPen));
    p.setBrush(colour(r.fill));
    p.drawRect(QRectF(r.x, r.y, r.width, r.height));
}

void paint(QPainter& p, const Drawing::Disc& d) {
    p.setPen(d.borderWidth > 0 ? pen(d.border, d.borderWidth) : QPen(Qt::NoPen));
    p.setBrush(colour(d.fill));
    p.drawEllipse(QPointF(d.cx, d.cy), d.radius, d.radius);
}

void paint(QPainter& p, const Drawing::Text& t) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPixelSize(std::max(1, qRound(t.size)));
    f.setBold(t.bold);
    p.setFont(f);
    p.setPen(colour(t.colour));
    // A drawing's words (axes, legends) in the language in use.
    const QString text = QString::fromUtf8(i18n::tr(t.text.c_str()));
    const auto advance = [&](const QString& s) { return QFontMetricsF(f).horizontalAdvance(s); };
    QStringList lines{text};
    if (const qreal w = advance(text); t.fit > 0 && w > t.fit) {
        // One line made smaller, or two lines broken at the blank nearest
        // the middle: whichever keeps the larger size.
        qsizetype blank = -1;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == ' ' &&
                (blank < 0 || std::abs(i - text.size() / 2) < std::abs(blank - text.size() / 2)))
                blank = i;
        qreal scale = t.fit / w;
        if (blank > 0) {
            const QStringList two{text.left(blank), text.mid(blank + 1)};
            const qreal twoScale =
                std::min<qreal>(1, t.fit / std::max(advance(two[0]), advance(two[1])));
            if (twoScale > scale * 1.2) {
                lines = two;
                scale = twoScale;
            }
        }
        f.setPixelSize(std::max(1, int(t.size * scale)));
        p.setFont(f);
    }
    p.save();
    p.translate(t.x, t.y);
    if (t.upwards) p.rotate(-90);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const qreal w = advance(lines[k]);
        qreal dx = 0;
        if (t.anchor == Drawing::Anchor::Centre) dx = -w / 2;
        if (t.anchor == Drawing::Anchor::Right) dx = -w;
        p.drawText(QPointF(dx, k * f.pixelSize() * 1.15), lines[k]);
    }
    p.restore();
}

}  // namespace

void paintDrawing(QPainter& p, const Drawing& d) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, d.width, d.height), colour(d.background));
    for (const Drawing::Item& item : d.items) std::visit([&](const auto& i) { paint(p, i); }, item);
    p.restore();
}

QImage drawingImage(const Drawing& d) {
    QImage image(std::max(1, d.width), std::max(1, d.height), QImage::Format_ARGB32);
    image.fill(colour(d.background));
    QPainter p(&image);
    paintDrawing(p, d);
    return image;
}
