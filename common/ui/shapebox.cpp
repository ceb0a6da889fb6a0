#include "common/ui/shapebox.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QWidget>
#include <cmath>
#include <cstring>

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
    const QRegion region = sync(background, picture, drawn, shapes, twipsPerPixel);
    if (region.isEmpty()) return region;
    pending_ += region;
    ++pendingSyncs_;
    // A paint follows a sync or two; a window that is not painted for a
    // while (hidden, minimised) is painted through the painter when it is
    // painted again.
    constexpr int kMostSyncs = 2;
    const std::vector<PixelRect>& boxes = compositor_.changedBoxes();
    if (boxesKept_ && pendingSyncs_ <= kMostSyncs) {
        pendingBoxes_.insert(pendingBoxes_.end(), boxes.begin(), boxes.end());
    } else {
        boxesKept_ = false;
        pendingBoxes_.clear();
    }
    return region;
}

QImage ShapeBoxFrame::frame() const { return asQImage(compositor_.frame()); }

void ShapeBoxFrame::paintExposed(QWidget& w, QPainter& p, const QRegion& exposed,
                                 const QRegion& changed) {
    if (copyChanged(w, p, exposed)) {
        ++directCopies_;
        pending_ = QRegion();
    } else {
        paint(p, exposed);
        pending_ -= exposed;
    }
    pendingBoxes_.clear();
    // Once part of the region is shown, the boxes no longer tell what is
    // left; they are kept again from the next sync that finds it all shown.
    boxesKept_ = pending_.isEmpty();
    if (boxesKept_) pendingSyncs_ = 0;
    // The image this paint went to, which now shows the frame where it was
    // painted.
    QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    if (device && device->devType() == QInternal::Image) {
        const QImage& image = *static_cast<const QImage*>(device);
        paintedOn_ = image.constBits();
        paintedSize_ = image.size();
    } else {
        paintedOn_ = nullptr;
    }
    if (const QRegion rest = changed - exposed; !rest.isEmpty()) w.update(rest);
}

namespace {

// No other widget is painted over `region` of `w`: none of its children, and
// none of its ancestors' later children that is shown there. A widget painted
// over it draws again on what it drew the time before wherever `w` leaves its
// pixels as they were.
bool nothingOver(const QWidget& w, const QRegion& region) {
    for (const QObject* o : w.children()) {
        if (!o->isWidgetType()) continue;
        const QWidget* child = static_cast<const QWidget*>(o);
        if (child->isVisible() && !child->isWindow() && region.intersects(child->geometry()))
            return false;
    }
    const QWidget* below = &w;
    for (const QWidget* parent = w.parentWidget(); parent;
         below = parent, parent = parent->parentWidget()) {
        bool above = false;
        for (const QObject* o : parent->children()) {
            if (o == below) {
                above = true;
                continue;
            }
            if (!above || !o->isWidgetType()) continue;
            const QWidget* sibling = static_cast<const QWidget*>(o);
            if (!sibling->isVisible() || sibling->isWindow()) continue;
            const QRect there(w.mapFrom(parent, sibling->pos()), sibling->size());
            if (region.intersects(there)) return false;
        }
        if (parent->isWindow()) break;
    }
    return true;
}

}  // namespace

bool ShapeBoxFrame::copyChanged(QWidget& w, QPainter& p, const QRegion& exposed) {
    // The region repainted is, in rectangles of whole tile columns, what the
    // syncs changed since the last paint, and the window's pixels outside the
    // boxes that changed in it still show the frame: only those boxes need
    // copying. Each copy through the painter costs a good deal more than its
    // pixels, and on a large screen the boxes are a few hundred, so they are
    // written into the window's pixels directly, where those are an image of
    // the frame's format that this painter paints on, at a whole ratio, and
    // the paint is clipped to the region exactly and nothing else is painted
    // over the box.
    if (!boxesKept_ || pending_.isEmpty() || exposed != pending_ || p.hasClipping()) return false;
    const qreal ratio = compositor_.ratio();
    if (ratio != std::floor(ratio) || ratio < 1) return false;
    QPaintEngine* engine = p.paintEngine();
    QBackingStore* store = w.backingStore();
    if (!engine || engine->type() != QPaintEngine::Raster || !store || !nothingOver(w, exposed))
        return false;
    QPaintDevice* device = store->paintDevice();
    if (!device || device != engine->paintDevice() || device->devType() != QInternal::Image)
        return false;
    QImage& screen = *static_cast<QImage*>(device);
    const Image& frame = compositor_.frame();
    // The painter copies the frame's 0xffRRGGBB words to either format as
    // they are. Not shared with another image, so that writing to it copies
    // nothing.
    const QImage::Format format = screen.format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        !screen.isDetached() || frame.isNull())
        return false;
    // The image the last paint went to: the pixels outside the boxes are what
    // it left there.
    if (screen.constBits() != paintedOn_ || screen.size() != paintedSize_) return false;
    const QTransform t = p.deviceTransform();
    const int r = static_cast<int>(ratio);
    if (t.type() > QTransform::TxScale || t.m11() != r || t.m22() != r ||
        t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    const int dx = static_cast<int>(t.dx()), dy = static_cast<int>(t.dy());
    std::vector<QRect> rects;
    rects.reserve(exposed.rectCount());
    for (const QRect& e : exposed)
        rects.emplace_back(dx + e.x() * r, dy + e.y() * r, e.width() * r, e.height() * r);
    QRegion inDevice;
    inDevice.setRects(rects.data(), int(rects.size()));
    if (engine->systemClip() != inDevice) return false;
    // Where most of the region changed (the liquid redrawn while it is
    // stirred) the painter's long rows cost less than the boxes' short ones.
    double regionPixels = 0, boxPixels = 0;
    for (const QRect& d : rects) regionPixels += double(d.width()) * d.height();
    for (const PixelRect& b : pendingBoxes_) boxPixels += double(b.width()) * b.height();
    if (2 * boxPixels > regionPixels) return false;
    const QRect bounds = screen.rect();
    for (const PixelRect& b : pendingBoxes_) {
        const QRect to = QRect(dx + b.x1, dy + b.y1, b.width(), b.height()).intersected(bounds);
        if (to.isEmpty()) continue;
        const size_t bytes = size_t(to.width()) * sizeof(Rgb);
        for (int y = to.top(); y <= to.bottom(); ++y)
            std::memcpy(screen.scanLine(y) + size_t(to.left()) * sizeof(Rgb),
                        frame.row(y - dy) + (to.left() - dx), bytes);
    }
    return true;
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
