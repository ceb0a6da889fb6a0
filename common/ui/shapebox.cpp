#include "common/ui/shapebox.h"

#include "common/canvas.h"
#include "common/shapearray.h"

void paintShapeBox(QPainter& p, const Canvas* picture, const ShapeArray& shapes,
                   double twipsPerPixel) {
    if (picture && !picture->image().isNull()) p.drawImage(0, 0, picture->image());
    if (twipsPerPixel <= 0) return;
    p.save();
    for (int i : shapes.stacking()) {
        const Shape& s = shapes[i];
        if (!s.visible) continue;
        // The shape covers its box's pixels; the 1-pixel border is drawn on
        // the box's inner edge, as the toolkit's shapes do.
        QRectF r(s.left / twipsPerPixel, s.top / twipsPerPixel, s.width / twipsPerPixel,
                 s.height / twipsPerPixel);
        QPen pen{QColor::fromRgb(s.border)};
        pen.setWidth(1);
        p.setPen(pen);
        p.setBrush(QColor::fromRgb(s.fill));
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p.restore();
}
