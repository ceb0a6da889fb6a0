#pragma once
// Painting a picture box: its background, its persistent picture, then its
// circle shapes in stacking order. The box keeps the whole picture composed in
// the screen's own pixels and, after each event, recomposes only the tiles
// under the shapes that moved or changed, so a repaint copies what changed.
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QRgb>
#include <cstdint>
#include <unordered_map>
#include <vector>

class QWidget;
class ShapeArray;

/// A circle shape's pixels: per row of its box, the span it covers and the
/// span of its inside (what the border leaves). Made once per box size and
/// border width and shared by every shape of that size.
struct CircleSprite {
    struct Row {
        int left, right;            ///< covered pixels, inclusive; left > right: none
        int innerLeft, innerRight;  ///< pixels of the fill colour
    };
    int width = 0, height = 0;
    std::vector<Row> rows;

    /// The ellipse inscribed in a box of width x height device pixels: the
    /// pixels whose centres lie within it, its semi-axes reaching half a pixel
    /// beyond the box's extreme pixel centres; the border is the ring of
    /// `border` pixels (4-connected steps) along its edge.
    static CircleSprite make(int width, int height, int border);
};

class ShapeBoxFrame {
  public:
    /// The box's size in screen pixels and the device pixel ratio; a change
    /// recomposes everything at the next sync.
    void setGeometry(QSize size, qreal ratio);
    QSize size() const { return size_; }
    qreal ratio() const { return ratio_; }

    /// Brings the frame in line with the background, the picture (null for
    /// none; `pictureChanged` when it was drawn on since the last sync) and the
    /// shapes, whose geometry is in twips at `twipsPerPixel` twips a screen
    /// pixel. Returns the part of the box to repaint, in screen pixels.
    QRegion sync(QRgb background, const QImage* picture, bool pictureChanged,
                 const ShapeArray& shapes, double twipsPerPixel);

    /// sync() for the frame the widget `w` shows, at its size and device
    /// pixel ratio.
    QRegion syncFor(const QWidget& w, QRgb background, const QImage* picture, bool pictureChanged,
                    const ShapeArray& shapes, double twipsPerPixel);

    /// Copies `region` (screen pixels) of the frame to the painter, which
    /// paints the box at its origin: what a paint event does.
    void paint(QPainter& p, const QRegion& region) const;
    /// A paint event of `w`: paints what it exposes, and repaints later what
    /// `changed` (a sync's result) holds beyond it.
    void paintExposed(QWidget& w, QPainter& p, const QRegion& exposed,
                      const QRegion& changed) const;
    const QImage& frame() const { return frame_; }

  private:
    struct Shown {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< device pixels, x2 and y2 exclusive
        QRgb fill = 0, border = 0;
        bool visible = false;
    };
    Shown place(const ShapeArray& shapes, int i, double deviceTpp) const;
    const CircleSprite& sprite(int width, int height);
    /// The tiles under a shape's box within the frame, as inclusive ranges;
    /// false when the box lies outside.
    bool tilesUnder(const Shown& s, int& tx1, int& ty1, int& tx2, int& ty2) const;
    /// Notes a shape's box as changed: its pixels go back to the picture and
    /// the tiles under it are recomposed and repainted.
    void markTiles(const Shown& s);
    void restore(const QRect& r, const QImage* picture);
    void drawClipped(const Shown& s, const CircleSprite& sp, int cx1, int cy1, int cx2, int cy2);
    QRegion dirtyRegion() const;

    QSize size_;
    qreal ratio_ = 1;
    bool geometryChanged_ = true;
    QImage frame_;
    QRgb background_ = 0;
    int tilesX_ = 0, tilesY_ = 0;
    std::vector<int> edgeX_, edgeY_;      ///< device pixel where each tile starts, and the end
    std::vector<int> tileOfX_, tileOfY_;  ///< the tile column or row of each device pixel
    std::vector<uint8_t> dirty_;
    std::vector<int> dirtyList_;
    std::vector<QRect> boxes_;  ///< the changed boxes, device pixels
    std::vector<Shown> shown_;  ///< by shape index
    std::vector<Shown> next_;   ///< the next shown_, while it is worked out
    std::vector<int> order_;    ///< stacking order last composed
    std::unordered_map<uint64_t, CircleSprite> sprites_;
};
