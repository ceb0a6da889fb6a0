#include "common/ui/shapebox.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/ellipse.h"
#include "common/numbers.h"
#include "common/shapearray.h"

namespace {

// The frame is recomposed in square tiles of this many screen pixels. Copying
// a pixel costs far less than handling one more piece of the repaint, so the
// tiles are large: a moving particle dirties one to four of them.
constexpr int kTile = 32;

// More sprites than any box shows at once; past it the cache starts afresh.
constexpr size_t kMaxSprites = 4096;

QRgb opaque(QRgb c) { return c | 0xff000000u; }

void fillRow(QRgb* row, int from, int to, QRgb c) {
    for (int x = from; x <= to; ++x) row[x] = c;
}

}  // namespace

CircleSprite CircleSprite::make(int width, int height, int border) {
    CircleSprite s;
    s.width = std::max(width, 0);
    s.height = std::max(height, 0);
    s.rows.assign(s.height, Row{1, 0, 1, 0});
    const EllipseRegion covered(0, 0, s.width - 1, s.height - 1);
    for (int j = 0; j < s.height; ++j) {
        int l, r;
        covered.span(j, l, r);
        l = std::max(l, 0);
        r = std::min(r, s.width - 1);
        if (l <= r) s.rows[j] = Row{l, r, l, r};
    }
    // The inside: the covered pixels eroded `border` times, each time keeping
    // the pixels whose four neighbours are covered. The region is convex, so
    // every row of it stays one span.
    std::vector<std::pair<int, int>> in(s.height);
    for (int j = 0; j < s.height; ++j) in[j] = {s.rows[j].left, s.rows[j].right};
    for (int step = 0; step < std::max(border, 1); ++step) {
        std::vector<std::pair<int, int>> next(s.height, {1, 0});
        for (int j = 1; j + 1 < s.height; ++j) {
            const auto& up = in[j - 1];
            const auto& here = in[j];
            const auto& down = in[j + 1];
            if (up.first > up.second || here.first > here.second || down.first > down.second)
                continue;
            next[j] = {std::max({up.first, here.first + 1, down.first}),
                       std::min({up.second, here.second - 1, down.second})};
        }
        in = std::move(next);
    }
    for (int j = 0; j < s.height; ++j) {
        s.rows[j].innerLeft = in[j].first;
        s.rows[j].innerRight = in[j].second;
    }
    return s;
}

void ShapeBoxFrame::setGeometry(QSize size, qreal ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1;
    size = size.expandedTo(QSize(0, 0));
    if (size == size_ && ratio == ratio_ && !frame_.isNull()) return;
    size_ = size;
    ratio_ = ratio;
    geometryChanged_ = true;
}

bool ShapeBoxFrame::tilesUnder(const Shown& s, int& tx1, int& ty1, int& tx2, int& ty2) const {
    if (!s.visible) return false;
    const int x1 = std::max(s.x1, 0), y1 = std::max(s.y1, 0);
    const int x2 = std::min(s.x2, frame_.width()), y2 = std::min(s.y2, frame_.height());
    if (x1 >= x2 || y1 >= y2) return false;
    tx1 = tileOfX_[x1];
    tx2 = tileOfX_[x2 - 1];
    ty1 = tileOfY_[y1];
    ty2 = tileOfY_[y2 - 1];
    return true;
}

ShapeBoxFrame::Shown ShapeBoxFrame::place(const ShapeArray& shapes, int i, double deviceTpp) const {
    Shown s;
    if (!shapes.exists(i)) return s;
    const Shape& sh = shapes[i];
    if (!sh.visible) return s;
    // The box's edges are rounded to device pixels one by one, as the
    // picture's own ellipses are, so a circle keeps its size as it moves.
    s.x1 = num::NearestInt(sh.left / deviceTpp);
    s.y1 = num::NearestInt(sh.top / deviceTpp);
    s.x2 = num::NearestInt((double(sh.left) + sh.width) / deviceTpp);
    s.y2 = num::NearestInt((double(sh.top) + sh.height) / deviceTpp);
    s.fill = opaque(sh.fill);
    s.border = opaque(sh.border);
    // A box wider than any screen is left out rather than rasterised.
    constexpr int kLargest = 1 << 14;
    s.visible = s.x2 > s.x1 && s.y2 > s.y1 && s.x2 - s.x1 <= kLargest && s.y2 - s.y1 <= kLargest;
    return s;
}

const CircleSprite& ShapeBoxFrame::sprite(int width, int height) {
    const int border = std::max(1, static_cast<int>(std::lround(ratio_)));
    const uint64_t key = (uint64_t(uint32_t(width)) << 36) | (uint64_t(uint32_t(height)) << 8) |
                         uint64_t(border & 0xff);
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    if (sprites_.size() >= kMaxSprites) sprites_.clear();
    return sprites_.emplace(key, CircleSprite::make(width, height, border)).first->second;
}

void ShapeBoxFrame::markTiles(const Shown& s) {
    int tx1, ty1, tx2, ty2;
    if (!tilesUnder(s, tx1, ty1, tx2, ty2)) return;
    boxes_.emplace_back(
        QPoint(std::max(s.x1, 0), std::max(s.y1, 0)),
        QPoint(std::min(s.x2, frame_.width()) - 1, std::min(s.y2, frame_.height()) - 1));
    for (int ty = ty1; ty <= ty2; ++ty)
        for (int tx = tx1; tx <= tx2; ++tx) {
            uint8_t& d = dirty_[size_t(ty) * tilesX_ + tx];
            if (!d) {
                d = 1;
                dirtyList_.push_back(ty * tilesX_ + tx);
            }
        }
}

void ShapeBoxFrame::restore(const QRect& r, const QImage* picture) {
    if (r.isEmpty()) return;
    const int pw = picture ? picture->width() : 0, ph = picture ? picture->height() : 0;
    uchar* bits = frame_.bits();
    const qsizetype stride = frame_.bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* dst = reinterpret_cast<QRgb*>(bits + y * stride);
        int x = r.left();
        if (y < ph && x < pw) {
            const int to = std::min(r.right(), pw - 1);
            const QRgb* src = reinterpret_cast<const QRgb*>(picture->constScanLine(y));
            std::memcpy(dst + x, src + x, size_t(to - x + 1) * sizeof(QRgb));
            x = to + 1;
        }
        if (x <= r.right()) fillRow(dst, x, r.right(), background_);
    }
}

void ShapeBoxFrame::drawClipped(const Shown& s, const CircleSprite& sp, int cx1, int cy1, int cx2,
                                int cy2) {
    const int from = std::max(cy1, s.y1), to = std::min(cy2, s.y2 - 1);
    uchar* bits = frame_.bits();
    const qsizetype stride = frame_.bytesPerLine();
    for (int y = from; y <= to; ++y) {
        const CircleSprite::Row& row = sp.rows[y - s.y1];
        if (row.left > row.right) continue;
        QRgb* dst = reinterpret_cast<QRgb*>(bits + y * stride);
        const int l = std::max(cx1, s.x1 + row.left), r = std::min(cx2, s.x1 + row.right);
        if (l > r) continue;
        if (row.innerLeft > row.innerRight) {
            fillRow(dst, l, r, s.border);
            continue;
        }
        const int il = s.x1 + row.innerLeft, ir = s.x1 + row.innerRight;
        fillRow(dst, l, std::min(r, il - 1), s.border);
        fillRow(dst, std::max(l, il), std::min(r, ir), s.fill);
        fillRow(dst, std::max(l, ir + 1), r, s.border);
    }
}

QRegion ShapeBoxFrame::sync(QRgb background, const QImage* picture, bool pictureChanged,
                            const ShapeArray& shapes, double twipsPerPixel) {
    if (twipsPerPixel <= 0) twipsPerPixel = 15;
    const double deviceTpp = twipsPerPixel / ratio_;
    background = opaque(background);
    if (picture && picture->isNull()) picture = nullptr;
    // The picture is copied pixel for pixel; one kept at another ratio or in
    // another format is converted first.
    QImage converted;
    if (picture &&
        (picture->devicePixelRatio() != ratio_ || (picture->format() != QImage::Format_RGB32 &&
                                                   picture->format() != QImage::Format_ARGB32))) {
        converted = picture->convertToFormat(QImage::Format_RGB32);
        if (picture->devicePixelRatio() != ratio_) {
            const QSizeF device = QSizeF(picture->size()) / picture->devicePixelRatio() * ratio_;
            converted = converted.scaled(device.toSize());
        }
        picture = &converted;
        pictureChanged = true;  // cannot tell which pixels differ: recompose
    }

    bool full = geometryChanged_ || pictureChanged || background != background_;
    if (geometryChanged_) {
        const QSize device(static_cast<int>(std::ceil(size_.width() * ratio_)),
                           static_cast<int>(std::ceil(size_.height() * ratio_)));
        frame_ = QImage(device, QImage::Format_RGB32);
        frame_.setDevicePixelRatio(ratio_);
        tilesX_ = (size_.width() + kTile - 1) / kTile;
        tilesY_ = (size_.height() + kTile - 1) / kTile;
        // Tile edges in device pixels; with a fractional ratio the tiles
        // differ by a pixel, but they still meet edge to edge.
        auto edges = [this](int tiles, int pixels, std::vector<int>& edge, std::vector<int>& of) {
            edge.assign(tiles + 1, pixels);
            for (int t = 0; t < tiles; ++t)
                edge[t] = std::min(pixels, static_cast<int>(std::floor(t * kTile * ratio_)));
            of.assign(pixels, 0);
            for (int t = 0; t < tiles; ++t)
                for (int x = edge[t]; x < edge[t + 1]; ++x) of[x] = t;
        };
        edges(tilesX_, device.width(), edgeX_, tileOfX_);
        edges(tilesY_, device.height(), edgeY_, tileOfY_);
        dirty_.assign(size_t(tilesX_) * tilesY_, 0);
        dirtyList_.clear();
        boxes_.clear();
        geometryChanged_ = false;
    }
    background_ = background;

    const int n = shapes.capacity();
    if (int(shown_.size()) != n) {
        shown_.assign(n, Shown{});
        full = true;
    }
    const std::vector<int>& order = shapes.stacking();
    const bool reordered = order != order_;
    // Filled in the vector kept from the last sync rather than a new one:
    // this runs for every box on every tick.
    std::vector<Shown>& now = next_;
    now.resize(n);
    for (int i = 0; i < n; ++i) {
        now[i] = place(shapes, i, deviceTpp);
        if (full) continue;
        const Shown& was = shown_[i];
        const bool same =
            now[i].visible == was.visible &&
            (!was.visible ||
             (now[i].x1 == was.x1 && now[i].y1 == was.y1 && now[i].x2 == was.x2 &&
              now[i].y2 == was.y2 && now[i].fill == was.fill && now[i].border == was.border));
        if (!same || reordered) {
            markTiles(was);
            markTiles(now[i]);
        }
    }
    if (full) {
        boxes_.assign(1, QRect(QPoint(0, 0), frame_.size()));
        dirtyList_.clear();
        for (int t = 0; t < tilesX_ * tilesY_; ++t) {
            dirty_[t] = 1;
            dirtyList_.push_back(t);
        }
    }
    std::swap(shown_, next_);
    order_ = order;
    if (dirtyList_.empty()) {
        boxes_.clear();
        return QRegion();
    }

    // Only the pixels under a changed box can have changed: they go back to
    // the picture. Every other pixel of a dirty tile shows the frontmost of
    // the unchanged shapes over it, and drawing all the shapes over the tile
    // again, back to front, leaves it so.
    for (const QRect& b : boxes_) restore(b, picture);
    for (int i : order) {
        const Shown& s = shown_[i];
        int tx1, ty1, tx2, ty2;
        if (!tilesUnder(s, tx1, ty1, tx2, ty2)) continue;
        const CircleSprite* sp = nullptr;
        for (int ty = ty1; ty <= ty2; ++ty)
            for (int tx = tx1; tx <= tx2; ++tx) {
                if (!dirty_[size_t(ty) * tilesX_ + tx]) continue;
                if (!sp) sp = &sprite(s.x2 - s.x1, s.y2 - s.y1);
                drawClipped(s, *sp, edgeX_[tx], edgeY_[ty], edgeX_[tx + 1] - 1, edgeY_[ty + 1] - 1);
            }
    }
    QRegion region = dirtyRegion();
    for (int t : dirtyList_) dirty_[t] = 0;
    dirtyList_.clear();
    boxes_.clear();
    return region;
}

QRegion ShapeBoxFrame::dirtyRegion() const {
    // Each piece of a repaint costs more than the pixels it copies, so runs of
    // dirty tiles a few tiles apart are joined (the tiles between hold what
    // the screen shows already), and rows with the same runs make one band.
    // The bands are sorted by y and then x and never touch sideways, as
    // QRegion wants them.
    constexpr int kJoinGap = 3;
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> runs, bandRuns;
    int bandTop = 0, bandBottom = 0;
    auto flush = [&] {
        for (auto [x1, x2] : bandRuns)
            rects.emplace_back(x1, bandTop, x2 - x1, bandBottom - bandTop);
    };
    for (int ty = 0; ty < tilesY_; ++ty) {
        const int y = ty * kTile, y2 = std::min(y + kTile, size_.height());
        if (y2 <= y) break;
        runs.clear();
        for (int tx = 0; tx < tilesX_;) {
            if (!dirty_[size_t(ty) * tilesX_ + tx]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < tilesX_ && dirty_[size_t(ty) * tilesX_ + tx]) ++tx;
            const int x1 = start * kTile, x2 = std::min(tx * kTile, size_.width());
            if (!runs.empty() && x1 - runs.back().second <= kJoinGap * kTile)
                runs.back().second = x2;
            else
                runs.emplace_back(x1, x2);
        }
        if (runs == bandRuns && bandBottom == y) {
            bandBottom = y2;
            continue;
        }
        flush();
        bandRuns = runs;
        bandTop = y;
        bandBottom = y2;
    }
    flush();
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
    return region;
}

QRegion ShapeBoxFrame::syncFor(const QWidget& w, QRgb background, const QImage* picture,
                               bool pictureChanged, const ShapeArray& shapes,
                               double twipsPerPixel) {
    setGeometry(w.size(), w.devicePixelRatioF());
    return sync(background, picture, pictureChanged, shapes, twipsPerPixel);
}

void ShapeBoxFrame::paintExposed(QWidget& w, QPainter& p, const QRegion& exposed,
                                 const QRegion& changed) const {
    paint(p, exposed);
    if (const QRegion rest = changed - exposed; !rest.isEmpty()) w.update(rest);
}

void ShapeBoxFrame::paint(QPainter& p, const QRegion& region) const {
    if (frame_.isNull()) return;
    for (const QRect& r : region) {
        const QRect logical = r.intersected(QRect(QPoint(0, 0), size_));
        if (logical.isEmpty()) continue;
        const QRectF source(logical.x() * ratio_, logical.y() * ratio_, logical.width() * ratio_,
                            logical.height() * ratio_);
        p.drawImage(QPointF(logical.topLeft()), frame_, source);
    }
}
