#pragma once
// A picture box on the desktop: the core's compositor composes the box, this
// frame converts what changed to a region to repaint and copies those pixels
// to the screen.
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QRgb>
#include <vector>

#include "common/compositor.h"
#include "common/image.h"

class QWidget;
class ShapeArray;

class ShapeBoxFrame {
  public:
    /// The box's size in screen pixels and the device pixel ratio; a change
    /// recomposes everything at the next sync.
    void setGeometry(QSize size, qreal ratio);
    QSize size() const { return QSize(compositor_.width(), compositor_.height()); }
    qreal ratio() const { return compositor_.ratio(); }

    /// Brings the frame in line with the background, the picture (null for
    /// none; `drawn` the part of it drawn on since the last sync, in its
    /// pixels) and the shapes, whose geometry is in twips at `twipsPerPixel`
    /// twips a screen pixel. Returns the part of the box to repaint, in
    /// screen pixels.
    QRegion sync(QRgb background, const Image* picture, PixelRect drawn, const ShapeArray& shapes,
                 double twipsPerPixel);

    /// sync() for the frame the widget `w` shows, at its size and device
    /// pixel ratio, noting what changed for the widget's next paintExposed().
    QRegion syncFor(const QWidget& w, QRgb background, const Image* picture, PixelRect drawn,
                    const ShapeArray& shapes, double twipsPerPixel);

    /// Copies `region` (screen pixels) of the frame to the painter, which
    /// paints the box at its origin: what a paint event does. The painter's
    /// own clip, if any, is taken to be that region.
    void paint(QPainter& p, const QRegion& region) const;
    /// A paint event of `w`: paints what it exposes, and repaints later what
    /// `changed` (a sync's result) holds beyond it. Where it exposes just
    /// what the syncFor() calls since the last paint changed, only the boxes
    /// that changed in it are copied.
    void paintExposed(QWidget& w, QPainter& p, const QRegion& exposed, const QRegion& changed);
    /// How many paint events copied only what changed straight into the
    /// window's pixels (see paintExposed).
    int directCopies() const { return directCopies_; }
    /// The composed frame, over the compositor's pixels.
    QImage frame() const;

  private:
    Compositor compositor_;
    Image converted_;  ///< a picture kept at another ratio, brought to the frame's
    /// Writes the pending boxes straight into the window's image, where a
    /// paint of `exposed` allows it; false, having written nothing, where not.
    bool copyChanged(QWidget& w, QPainter& p, const QRegion& exposed);
    /// What the syncFor() calls since the last paint changed: the regions
    /// they returned, and the boxes in them that changed, in device pixels.
    /// The boxes stop being kept once a paint has shown part of the region.
    QRegion pending_;
    std::vector<PixelRect> pendingBoxes_;
    bool boxesKept_ = true;
    int pendingSyncs_ = 0;
    /// The image the last paint went to, when it went to one.
    const uchar* paintedOn_ = nullptr;
    QSize paintedSize_;
    int directCopies_ = 0;
};
