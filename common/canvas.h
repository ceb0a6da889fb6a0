#pragma once
// The persistent picture of a picture box: what is drawn stays until cleared.
// Coordinates are twips; drawing is done in pixels without antialiasing, so
// outlines close the regions that flood fills later paint.
#include <cstdint>
#include <vector>

#include "common/colour.h"
#include "common/image.h"

struct EllipseRegion;

class Canvas {
  public:
    /// twipsPerPixel: 15 at 96 dots per inch.
    explicit Canvas(double twipsPerPixel = 15.0);

    /// Device pixels per screen pixel (2 on a 200 % screen). The picture is
    /// kept in the screen's own pixels: every conversion below gives device
    /// pixels and line widths are multiplied by the ratio. Set it before
    /// resize(); 1 unless told.
    void setPixelRatio(double ratio);
    double pixelRatio() const { return ratio_; }

    /// Resizes the picture to the box's size in twips; the picture is cleared.
    void resize(double widthTwips, double heightTwips);
    /// Fills the whole picture with the background colour.
    void clear(Rgb background);
    Rgb background() const { return background_; }

    /// Fill style solid: a full ellipse drawn next is filled with fillColor().
    void setFillSolid(bool solid) { fillSolid_ = solid; }
    bool fillSolid() const { return fillSolid_; }
    void setFillColor(Rgb c) { fillColor_ = c; }
    Rgb fillColor() const { return fillColor_; }
    void setLineWidth(int px) { lineWidth_ = px; }
    int lineWidth() const { return lineWidth_; }
    /// The line width in device pixels: the ratio times the width, at least 1.
    int deviceLineWidth() const;

    /// Full ellipse with centre (cx, cy) and radii in twips, outline colour c.
    void ellipse(double cx, double cy, double rx, double ry, Rgb c);
    /// Elliptic arc from angle `start` to `end` (radians, counter-clockwise
    /// as seen on screen, 0 to the right), outline colour c; never filled.
    void arc(double cx, double cy, double rx, double ry, double start, double end, Rgb c);
    /// Straight line in colour c.
    void line(double x1, double y1, double x2, double y2, Rgb c);
    /// Axis-aligned rectangle outline (twips) in colour c.
    void rect(double x1, double y1, double x2, double y2, Rgb c);

    /// Repaints with fillColor() every pixel 4-connected to (xpx, ypx) that has
    /// the colour `surface`. Returns 0 when the seed is outside or not of that
    /// colour, nonzero otherwise.
    int floodFill(int xpx, int ypx, Rgb surface);

    /// Colour at a point given in twips (background outside the picture).
    Rgb pixelAt(double xTwips, double yTwips) const;
    /// Twips to device pixels, to the nearest integer with ties to even.
    int toPxX(double twips) const;
    int toPxY(double twips) const;
    /// Twips in one screen pixel (not a device pixel).
    double twipsPerPixel() const { return tpp_; }

    const Image& image() const { return image_; }
    /// A new number after every change of the pixels (drawing, clearing,
    /// resizing, painting runs): together with image().key() it tells whether
    /// the picture is still the one a caller last saw.
    std::uint64_t revision() const { return revision_; }

    /// A row of equal pixels: `length` pixels from (x, y) on.
    struct Run {
        int x, y, length;
        Rgb colour;
    };
    /// Paints the runs (parts outside the picture are left out) and notes
    /// them as drawn.
    void paintRuns(const std::vector<Run>& runs);
    /// Notes a part of the picture as drawn on, as if a drawing had touched it.
    void markDrawn(const PixelRect& r);

    /// Changes since the last call (the view repaints when true).
    bool takeDirty() { return !takeDrawn().empty(); }
    /// The part of the picture drawn on since the last call, in its pixels
    /// (empty when nothing was): what a view composes again.
    PixelRect takeDrawn();

  private:
    /// Notes the pixels from (x1, y1) to (x2, y2), inclusive, as drawn on.
    void touch(int x1, int y1, int x2, int y2);
    void touchEllipse(const EllipseRegion& e, int margin);
    void touchAll() { drawn_ = {0, 0, image_.width(), image_.height()}; }
    void changed() { ++revision_; }

    Image image_;
    double tpp_;
    double ratio_ = 1;
    double deviceTpp_;  ///< twips in one device pixel
    Rgb background_ = rgb(255, 255, 255);
    Rgb fillColor_ = rgb(0, 0, 0);
    bool fillSolid_ = false;
    int lineWidth_ = 1;
    PixelRect drawn_;
    std::uint64_t revision_ = 0;
};
