#pragma once
// Composing a picture box: its background, its persistent picture, then its
// circle shapes in stacking order, into one frame in the screen's own pixels.
// After each event only the tiles under the shapes that moved or changed and
// under what was drawn on the picture are composed again, and the sync tells
// which part of the frame changed, so a front-end copies only that part (and
// nothing at all when nothing changed).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "common/colour.h"
#include "common/image.h"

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

class Compositor {
  public:
    /// How the frame's pixels lie in memory: 0xAARRGGBB words (the programs'
    /// own and Qt's), or the bytes red, green, blue, alpha (a browser
    /// canvas's).
    enum class Order { Argb, Rgba };
    explicit Compositor(Order order = Order::Argb) : order_(order) {}

    /// The box's size in screen pixels and the device pixel ratio; a change
    /// composes everything at the next sync.
    void setGeometry(int width, int height, double ratio);
    int width() const { return width_; }
    int height() const { return height_; }
    double ratio() const { return ratio_; }

    /// Brings the frame in line with the background, the picture (null for
    /// none) and the shapes, whose geometry is in twips at `twipsPerPixel`
    /// twips a screen pixel. `drawn` is the part of the picture drawn on
    /// since the last sync, in its pixels (empty for none); another picture
    /// (another key or size) is composed whole. The picture is in the frame's
    /// device pixels. Returns the part of the box that changed, in screen
    /// pixels: rectangles sorted by top and then left, none when nothing
    /// changed.
    const std::vector<PixelRect>& sync(Rgb background, const Image* picture, PixelRect drawn,
                                       const ShapeArray& shapes, double twipsPerPixel);
    /// The last sync's rectangles in the frame's device pixels.
    const std::vector<PixelRect>& changedPixels() const { return changedDevice_; }
    /// The last sync's change more closely, in the frame's device pixels: in
    /// each tile composed again, the box around what changed in it. Many
    /// more and much smaller rectangles than changedPixels(), which hold them.
    const std::vector<PixelRect>& changedBoxes() const { return changedBoxes_; }
    /// The composed frame: device pixels, in the order asked for.
    const Image& frame() const { return frame_; }

  private:
    struct Shown {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< device pixels, x2 and y2 exclusive
        Rgb fill = 0, border = 0;
        bool visible = false;
    };
    Rgb inOrder(Rgb c) const;
    Shown place(const ShapeArray& shapes, int i, double deviceTpp) const;
    const CircleSprite& sprite(int width, int height);
    /// The tiles under a box of device pixels, as inclusive ranges; false
    /// when it lies outside the frame.
    bool tilesUnder(const PixelRect& r, int& tx1, int& ty1, int& tx2, int& ty2) const;
    /// Notes a box as changed: the tiles under it are composed again, and
    /// when `restored` its pixels first go back to the picture.
    void markBox(const PixelRect& r, bool restored);
    void restore(const PixelRect& r, const Image* picture);
    void drawClipped(const Shown& s, const CircleSprite& sp, int cx1, int cy1, int cx2, int cy2);
    void collectChanged();

    /// The picture in the frame's order, when that is not the programs' own:
    /// converted where it was drawn on, so that restoring copies rows.
    const Image* inFrameOrder(const Image* picture, const PixelRect& drawn, bool whole);

    Order order_;
    Image ordered_;
    int width_ = 0, height_ = 0;
    double ratio_ = 1;
    bool geometryChanged_ = true;
    Image frame_;
    Rgb background_ = 0;
    std::uint64_t pictureKey_ = 0;
    int pictureW_ = -1, pictureH_ = -1;
    int tilesX_ = 0, tilesY_ = 0;
    std::vector<int> edgeX_, edgeY_;      ///< device pixel where each tile starts, and the end
    std::vector<int> tileOfX_, tileOfY_;  ///< the tile column or row of each device pixel
    std::vector<std::uint8_t> dirty_;
    std::vector<PixelRect> changedIn_;  ///< by dirty tile: the part of it that changed
    std::vector<int> dirtyList_;
    std::vector<PixelRect> boxes_;  ///< the boxes going back to the picture, device pixels
    std::vector<Shown> shown_;      ///< by shape index
    std::vector<Shown> next_;       ///< the next shown_, while it is worked out
    std::vector<int> order_list_;   ///< stacking order last composed
    std::vector<PixelRect> changed_, changedDevice_, changedBoxes_;
    /// A run of a row of the changed part: device pixels and the tile
    /// columns it spans, ends exclusive.
    struct Run {
        int x1, x2;
        int tile1, tile2;
        bool operator==(const Run&) const = default;
    };
    // collectChanged's rows, kept from one sync to the next.
    std::vector<Run> runs_, bandRuns_;
    std::unordered_map<std::uint64_t, CircleSprite> sprites_;
};
