#include "common/ui/shapebox.h"

#include <QWidget>
#include <cmath>

#include "common/ui/qtimage.h"

void ShapeBoxFrame::setGeometry(QSize size, qreal ratio) {
    compositor_.setGeometry(size.width(), size.height(), ratio);
}

QRegion ShapeBoxFrame::sync(QRgb background, const Image* picture, PixelRect drawn,
                            const ShapeArray& shapes, double twipsPerPixel) {
    // The picture is copied pixel for pixel; one kept at another ratio is
    // brought to the frame's first, and then composed whole.
    if (picture && !picture->isNull() && picture->pixelRatio() != compositor_.ratio()) {
        const QImage own = asQImage(*picture);
        const QSizeF device = QSizeF(own.size()) / picture->pixelRatio() * compositor_.ratio();
        converted_ = fromQImage(own.scaled(device.toSize()));
        converted_.setPixelRatio(compositor_.ratio());
        picture = &converted_;
        drawn = PixelRect{};
    }
    QRegion region;
    const std::vector<PixelRect>& changed =
        compositor_.sync(background, picture, drawn, shapes, twipsPerPixel);
    if (changed.empty()) return region;
    std::vector<QRect> rects;
    rects.reserve(changed.size());
    for (const PixelRect& r : changed) rects.emplace_back(r.x1, r.y1, r.width(), r.height());
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

QRegion ShapeBoxFrame::syncFor(const QWidget& w, QRgb background, const Image* picture,
                               PixelRect drawn, const ShapeArray& shapes, double twipsPerPixel) {
    setGeometry(w.size(), w.devicePixelRatioF());
    return sync(background, picture, drawn, shapes, twipsPerPixel);
}

QImage ShapeBoxFrame::frame() const { return asQImage(compositor_.frame()); }

void ShapeBoxFrame::paintExposed(QWidget& w, QPainter& p, const QRegion& exposed,
                                 const QRegion& changed) const {
    paint(p, exposed);
    if (const QRegion rest = changed - exposed; !rest.isEmpty()) w.update(rest);
}

void ShapeBoxFrame::paint(QPainter& p, const QRegion& region) const {
    const QImage img = frame();
    if (img.isNull()) return;
    const qreal ratio = compositor_.ratio();
    const QRect box(QPoint(0, 0), size());
    // Under a clip of many rectangles (a paint event's region) the painter
    // copies an image span by span through its general path; clipped to the
    // one rectangle it copies, it copies whole rows. Each piece is one of the
    // region's own rectangles, so the clip the painter is left with (the
    // piece within the paint event's region) is that piece exactly where
    // device pixels are whole, at a whole device pixel ratio.
    const bool clipEach = ratio == std::floor(ratio) && region.rectCount() > 1;
    if (clipEach) p.save();
    for (const QRect& r : region) {
        const QRect logical = r.intersected(box);
        if (logical.isEmpty()) continue;
        const QRectF source(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                            logical.height() * ratio);
        if (clipEach) p.setClipRect(logical);
        p.drawImage(QPointF(logical.topLeft()), img, source);
    }
    if (clipEach) p.restore();
}
