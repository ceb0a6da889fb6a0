#include "common/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "common/ellipse.h"
#include "common/numbers.h"

// Everything is rasterised here by hand rather than with QPainter, so that the
// pixels are exact and the same everywhere: an outline is always an
// 8-connected ring that a 4-connected flood fill cannot cross.

namespace {

constexpr Rgb kRgbMask = 0x00ffffff;

bool sameColour(Rgb a, Rgb b) { return ((a ^ b) & kRgbMask) == 0; }

}  // namespace

Canvas::Canvas(double twipsPerPixel)
    : tpp_(twipsPerPixel > 0 ? twipsPerPixel : 15.0), deviceTpp_(tpp_) {}

int Canvas::deviceLineWidth() const {
    return std::max(1, static_cast<int>(std::lround(lineWidth_ * ratio_)));
}

void Canvas::setPixelRatio(double ratio) {
    ratio_ = std::isfinite(ratio) && ratio >= 1 ? std::min(ratio, 8.0) : 1.0;
    deviceTpp_ = tpp_ / ratio_;
}

void Canvas::resize(double widthTwips, double heightTwips) {
    int w = std::max(0, toPxX(widthTwips));
    int h = std::max(0, toPxY(heightTwips));
    // Keep the size bounded: a picture box is never larger than a screen.
    w = std::min(w, 16384);
    h = std::min(h, 16384);
    image_ = Image(w, h, background_);
    image_.setPixelRatio(ratio_);
    touchAll();
    changed();
}

void Canvas::clear(Rgb background) {
    background_ = background | 0xff000000u;
    if (!image_.isNull()) image_.fill(background_);
    touchAll();
    changed();
}

int Canvas::toPxX(double twips) const { return num::NearestInt(twips / deviceTpp_); }
int Canvas::toPxY(double twips) const { return num::NearestInt(twips / deviceTpp_); }

Rgb Canvas::pixelAt(double xTwips, double yTwips) const {
    int x = toPxX(xTwips), y = toPxY(yTwips);
    if (image_.isNull() || x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return background_;
    return image_.pixel(x, y) | 0xff000000u;
}

PixelRect Canvas::takeDrawn() { return std::exchange(drawn_, PixelRect{}); }

void Canvas::markDrawn(const PixelRect& r) {
    if (!r.empty()) touch(r.x1, r.y1, r.x2 - 1, r.y2 - 1);
}

void Canvas::paintRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.y < 0 || run.y >= image_.height()) continue;
        const int l = std::max(run.x, 0);
        const int r = std::min(run.x + run.length, image_.width());
        if (l >= r) continue;
        std::fill(image_.row(run.y) + l, image_.row(run.y) + r, run.colour);
        touch(l, run.y, r - 1, run.y);
    }
    changed();
}

void Canvas::touchEllipse(const EllipseRegion& e, int margin) {
    // The region's box, from its centre and its semi-axes (half a pixel
    // beyond the box's extreme pixel centres).
    touch(static_cast<int>(std::floor(e.cx - e.ax + 0.5)) - margin, e.y1 - margin,
          static_cast<int>(std::ceil(e.cx + e.ax - 0.5)) + margin, e.y2 + margin);
}

void Canvas::touch(int x1, int y1, int x2, int y2) {
    const PixelRect r{std::max(x1, 0), std::max(y1, 0), std::min(x2 + 1, image_.width()),
                      std::min(y2 + 1, image_.height())};
    if (!r.empty()) drawn_ = drawn_.united(r);
}

namespace {

// Pen of `width` pixels: the square of pixels from -(w-1)/2 to w/2 around a
// point of the thin curve.
struct Pen {
    Image& img;
    Rgb colour;
    int lo, hi;
    Pen(Image& image, Rgb c, int width) : img(image), colour(c | 0xff000000u) {
        width = std::max(width, 1);
        lo = -((width - 1) / 2);
        hi = width / 2;
    }
    void dot(int x, int y) {
        for (int yy = y + lo; yy <= y + hi; ++yy) {
            if (yy < 0 || yy >= img.height()) continue;
            Rgb* row = img.row(yy);
            for (int xx = x + lo; xx <= x + hi; ++xx)
                if (xx >= 0 && xx < img.width()) row[xx] = colour;
        }
    }
};

// Bounds ellipse boxes far outside the picture so a wild radius cannot make
// the rasteriser loop for ages.
constexpr int kFar = 1 << 20;

void fillSpan(Image& img, int j, int l, int r, Rgb c) {
    if (j < 0 || j >= img.height()) return;
    l = std::max(l, 0);
    r = std::min(r, img.width() - 1);
    Rgb* row = img.row(j);
    for (int i = l; i <= r; ++i) row[i] = c;
}

// The pixel region of an ellipse given in twips: the box set by rounding
// centre ± radius; none when it lies absurdly far off the picture.
std::optional<EllipseRegion> ellipseInPixels(const Canvas& cv, double cx, double cy, double rx,
                                             double ry) {
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    int x1 = cv.toPxX(cx - rx), x2 = cv.toPxX(cx + rx);
    int y1 = cv.toPxY(cy - ry), y2 = cv.toPxY(cy + ry);
    if (x1 < -kFar || x2 > kFar || y1 < -kFar || y2 > kFar) return std::nullopt;
    return EllipseRegion(x1, y1, x2, y2);
}

}  // namespace

void Canvas::ellipse(double cx, double cy, double rx, double ry, Rgb c) {
    if (image_.isNull()) return;
    const auto region = ellipseInPixels(*this, cx, cy, rx, ry);
    if (!region) return;
    const EllipseRegion& e = *region;
    if (fillSolid_) {
        for (int j = std::max(e.y1, 0); j <= std::min(e.y2, image_.height() - 1); ++j) {
            int l, r;
            e.span(j, l, r);
            if (l <= r) fillSpan(image_, j, l, r, fillColor_ | 0xff000000u);
        }
    }
    Pen pen(image_, c, deviceLineWidth());
    const int m = std::max(pen.hi, -pen.lo) + 1;
    e.forEachOutlinePixel(-m, image_.width() + m, -m, image_.height() + m,
                          [&](int i, int j) { pen.dot(i, j); });
    touchEllipse(e, m);
    changed();
}

void Canvas::arc(double cx, double cy, double rx, double ry, double start, double end, Rgb c) {
    if (image_.isNull()) return;
    const auto region = ellipseInPixels(*this, cx, cy, rx, ry);
    if (!region) return;
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    constexpr double kTwoPi = 2 * std::numbers::pi;
    auto norm = [&](double a) {
        a = std::fmod(a, kTwoPi);
        return a < 0 ? a + kTwoPi : a;
    };
    double from = norm(start);
    double sweep = norm(end - start);
    if (sweep == 0 && end != start) sweep = kTwoPi;  // a whole turn
    const EllipseRegion& e = *region;
    Pen pen(image_, c, deviceLineWidth());
    const int m = std::max(pen.hi, -pen.lo) + 1;
    e.forEachOutlinePixel(-m, image_.width() + m, -m, image_.height() + m, [&](int i, int j) {
        // The parametric angle of the pixel, counter-clockwise on screen
        // (y grows downward, so it is negated).
        double a = std::atan2(-(j - e.cy) / e.ay, (i - e.cx) / e.ax);
        if (norm(a - from) <= sweep) pen.dot(i, j);
    });
    touchEllipse(e, m);
    changed();
}

void Canvas::line(double x1, double y1, double x2, double y2, Rgb c) {
    if (image_.isNull()) return;
    int ax = toPxX(x1), ay = toPxY(y1), bx = toPxX(x2), by = toPxY(y2);
    // Clip wild coordinates coarsely; within this range Bresenham is cheap.
    if (std::abs(ax) > kFar || std::abs(ay) > kFar || std::abs(bx) > kFar || std::abs(by) > kFar)
        return;
    Pen pen(image_, c, deviceLineWidth());
    changed();
    touch(std::min(ax, bx) + pen.lo, std::min(ay, by) + pen.lo, std::max(ax, bx) + pen.hi,
          std::max(ay, by) + pen.hi);
    int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
    int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
    int err = dx + dy;
    const int margin = pen.hi + 1;
    for (;;) {
        if (ax >= -margin && ay >= -margin && ax < image_.width() + margin &&
            ay < image_.height() + margin)
            pen.dot(ax, ay);
        if (ax == bx && ay == by) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
}

void Canvas::rect(double x1, double y1, double x2, double y2, Rgb c) {
    line(x1, y1, x2, y1, c);
    line(x2, y1, x2, y2, c);
    line(x2, y2, x1, y2, c);
    line(x1, y2, x1, y1, c);
}

int Canvas::floodFill(int xpx, int ypx, Rgb surface) {
    if (image_.isNull() || xpx < 0 || ypx < 0 || xpx >= image_.width() || ypx >= image_.height())
        return 0;
    const int w = image_.width(), h = image_.height();
    auto row = [&](int y) { return image_.row(y); };
    if (!sameColour(row(ypx)[xpx], surface)) return 0;
    const Rgb paint = fillColor_ | 0xff000000u;
    if (sameColour(paint, surface)) return 1;  // nothing would change
    changed();

    // Scanline fill: each stack entry is a seed pixel; its whole run on the
    // row is painted, then the rows above and below are scanned for runs
    // that touch it.
    std::vector<std::pair<int, int>> stack;
    stack.emplace_back(xpx, ypx);
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        Rgb* r = row(y);
        if (!sameColour(r[x], surface)) continue;
        int l = x, rr = x;
        while (l > 0 && sameColour(r[l - 1], surface)) --l;
        while (rr < w - 1 && sameColour(r[rr + 1], surface)) ++rr;
        for (int i = l; i <= rr; ++i) r[i] = paint;
        touch(l, y, rr, y);
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h) continue;
            Rgb* n = row(ny);
            bool inRun = false;
            for (int i = l; i <= rr; ++i) {
                bool match = sameColour(n[i], surface);
                if (match && !inRun) stack.emplace_back(i, ny);
                inRun = match;
            }
        }
    }
    return 1;
}
