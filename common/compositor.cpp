#include "common/compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/ellipse.h"
#include "common/numbers.h"
#include "common/shapearray.h"

namespace {

// The frame is composed in square tiles of this many screen pixels. Copying a
// pixel costs far less than handling one more piece of the repaint, so the
// tiles are large: a moving particle dirties one to four of them.
constexpr int kTile = 32;

// More sprites than any box shows at once; past it the cache starts afresh.
constexpr size_t kMaxSprites = 4096;

// A box is never larger than a screen; a hidden one sized beyond any screen
// shows only what a screen could.
constexpr int kLargestFrame = 16384;

Rgb opaque(Rgb c) { return c | 0xff000000u; }

Rgb swapRedBlue(Rgb c) { return (c & 0xff00ff00u) | ((c >> 16) & 0xffu) | ((c & 0xffu) << 16); }

void fillRow(Rgb* row, int from, int to, Rgb c) {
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

void Compositor::setGeometry(int width, int height, double ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1;
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_ && ratio == ratio_ && !frame_.isNull()) return;
    width_ = width;
    height_ = height;
    ratio_ = ratio;
    geometryChanged_ = true;
}

Rgb Compositor::inOrder(Rgb c) const { return order_ == Order::Rgba ? swapRedBlue(c) : c; }

bool Compositor::tilesUnder(const PixelRect& r, int& tx1, int& ty1, int& tx2, int& ty2) const {
    const int x1 = std::max(r.x1, 0), y1 = std::max(r.y1, 0);
    const int x2 = std::min(r.x2, frame_.width()), y2 = std::min(r.y2, frame_.height());
    if (x1 >= x2 || y1 >= y2) return false;
    tx1 = tileOfX_[x1];
    tx2 = tileOfX_[x2 - 1];
    ty1 = tileOfY_[y1];
    ty2 = tileOfY_[y2 - 1];
    return true;
}

Compositor::Shown Compositor::place(const ShapeArray& shapes, int i, double deviceTpp) const {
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
    s.fill = inOrder(opaque(sh.fill));
    s.border = inOrder(opaque(sh.border));
    // A box wider than any screen is left out rather than rasterised.
    constexpr int kLargest = 1 << 14;
    s.visible = s.x2 > s.x1 && s.y2 > s.y1 && s.x2 - s.x1 <= kLargest && s.y2 - s.y1 <= kLargest;
    return s;
}

const CircleSprite& Compositor::sprite(int width, int height) {
    const int border = std::max(1, static_cast<int>(std::lround(ratio_)));
    const uint64_t key = (uint64_t(uint32_t(width)) << 36) | (uint64_t(uint32_t(height)) << 8) |
                         uint64_t(border & 0xff);
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    if (sprites_.size() >= kMaxSprites) sprites_.clear();
    return sprites_.emplace(key, CircleSprite::make(width, height, border)).first->second;
}

void Compositor::markBox(const PixelRect& r, bool restored) {
    int tx1, ty1, tx2, ty2;
    if (!tilesUnder(r, tx1, ty1, tx2, ty2)) return;
    const PixelRect box{std::max(r.x1, 0), std::max(r.y1, 0), std::min(r.x2, frame_.width()),
                        std::min(r.y2, frame_.height())};
    if (restored) boxes_.push_back(box);
    for (int ty = ty1; ty <= ty2; ++ty)
        for (int tx = tx1; tx <= tx2; ++tx) {
            const size_t t = size_t(ty) * tilesX_ + tx;
            const PixelRect inTile{std::max(box.x1, edgeX_[tx]), std::max(box.y1, edgeY_[ty]),
                                   std::min(box.x2, edgeX_[tx + 1]),
                                   std::min(box.y2, edgeY_[ty + 1])};
            PixelRect& part = changedIn_[t];
            if (!dirty_[t]) {
                dirty_[t] = 1;
                dirtyList_.push_back(int(t));
                part = inTile;
            } else {
                part = {std::min(part.x1, inTile.x1), std::min(part.y1, inTile.y1),
                        std::max(part.x2, inTile.x2), std::max(part.y2, inTile.y2)};
            }
        }
}

const Image* Compositor::inFrameOrder(const Image* picture, const PixelRect& drawn, bool whole) {
    if (!picture || order_ == Order::Argb) return picture;
    PixelRect r = drawn;
    if (whole || ordered_.width() != picture->width() || ordered_.height() != picture->height()) {
        if (ordered_.width() != picture->width() || ordered_.height() != picture->height())
            ordered_ = Image(picture->width(), picture->height());
        r = {0, 0, picture->width(), picture->height()};
    }
    r = {std::max(r.x1, 0), std::max(r.y1, 0), std::min(r.x2, picture->width()),
         std::min(r.y2, picture->height())};
    for (int y = r.y1; y < r.y2; ++y) {
        const Rgb* src = picture->row(y);
        Rgb* dst = ordered_.row(y);
        for (int x = r.x1; x < r.x2; ++x) dst[x] = opaque(swapRedBlue(src[x]));
    }
    return &ordered_;
}

void Compositor::restore(const PixelRect& r, const Image* picture) {
    if (r.empty()) return;
    const int pw = picture ? picture->width() : 0, ph = picture ? picture->height() : 0;
    for (int y = r.y1; y < r.y2; ++y) {
        Rgb* dst = frame_.row(y);
        int x = r.x1;
        if (y < ph && x < pw) {
            const int to = std::min(r.x2, pw);
            std::memcpy(dst + x, picture->row(y) + x, size_t(to - x) * sizeof(Rgb));
            x = to;
        }
        if (x < r.x2) fillRow(dst, x, r.x2 - 1, background_);
    }
}

void Compositor::drawClipped(const Shown& s, const CircleSprite& sp, int cx1, int cy1, int cx2,
                             int cy2) {
    const int from = std::max(cy1, s.y1), to = std::min(cy2, s.y2 - 1);
    for (int y = from; y <= to; ++y) {
        const CircleSprite::Row& row = sp.rows[y - s.y1];
        if (row.left > row.right) continue;
        Rgb* dst = frame_.row(y);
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

const std::vector<PixelRect>& Compositor::sync(Rgb background, const Image* picture,
                                               PixelRect drawn, const ShapeArray& shapes,
                                               double twipsPerPixel) {
    changed_.clear();
    changedDevice_.clear();
    changedBoxes_.clear();
    if (twipsPerPixel <= 0) twipsPerPixel = 15;
    const double deviceTpp = twipsPerPixel / ratio_;
    background = inOrder(opaque(background));
    if (picture && picture->isNull()) picture = nullptr;
    const std::uint64_t key = picture ? picture->key() : 0;
    const int pw = picture ? picture->width() : -1, ph = picture ? picture->height() : -1;

    bool full = geometryChanged_ || background != background_ || key != pictureKey_ ||
                pw != pictureW_ || ph != pictureH_;
    if (geometryChanged_) {
        const int dw = std::min(kLargestFrame, static_cast<int>(std::ceil(width_ * ratio_)));
        const int dh = std::min(kLargestFrame, static_cast<int>(std::ceil(height_ * ratio_)));
        frame_ = Image(dw, dh);
        frame_.setPixelRatio(ratio_);
        tilesX_ = (width_ + kTile - 1) / kTile;
        tilesY_ = (height_ + kTile - 1) / kTile;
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
        edges(tilesX_, dw, edgeX_, tileOfX_);
        edges(tilesY_, dh, edgeY_, tileOfY_);
        dirty_.assign(size_t(tilesX_) * tilesY_, 0);
        changedIn_.assign(dirty_.size(), PixelRect{});
        dirtyList_.clear();
        boxes_.clear();
        geometryChanged_ = false;
    }
    background_ = background;
    pictureKey_ = key;
    pictureW_ = pw;
    pictureH_ = ph;

    const int n = shapes.capacity();
    if (int(shown_.size()) != n) {
        shown_.assign(n, Shown{});
        full = true;
    }
    const std::vector<int>& order = shapes.stacking();
    const bool reordered = order != order_list_;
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
            if (was.visible) markBox({was.x1, was.y1, was.x2, was.y2}, true);
            if (now[i].visible) markBox({now[i].x1, now[i].y1, now[i].x2, now[i].y2}, false);
        }
    }
    if (!full && picture && !drawn.empty()) markBox(drawn, true);
    if (full) {
        boxes_.assign(1, PixelRect{0, 0, frame_.width(), frame_.height()});
        dirtyList_.clear();
        for (int t = 0; t < tilesX_ * tilesY_; ++t) {
            dirty_[t] = 1;
            dirtyList_.push_back(t);
            const int tx = t % tilesX_, ty = t / tilesX_;
            changedIn_[t] = {edgeX_[tx], edgeY_[ty], edgeX_[tx + 1], edgeY_[ty + 1]};
        }
    }
    std::swap(shown_, next_);
    order_list_ = order;
    picture = inFrameOrder(picture, drawn, full);
    if (dirtyList_.empty()) {
        boxes_.clear();
        return changed_;
    }

    // Only the pixels under a changed box can have changed. Those where a
    // changed shape was, and those drawn on, go back to the picture. Every
    // other pixel of a dirty tile shows the picture under the unchanged
    // shapes over it; drawing all the shapes over the tile again, back to
    // front, leaves each pixel as the frontmost shape over it now, or as it
    // was where there is none. So where a shape has just come, nothing needs
    // to go back first: on a big screen with every particle moving, that
    // halves the rows read from the picture.
    for (const PixelRect& b : boxes_) restore(b, picture);
    for (int i : order) {
        const Shown& s = shown_[i];
        if (!s.visible) continue;
        int tx1, ty1, tx2, ty2;
        if (!tilesUnder({s.x1, s.y1, s.x2, s.y2}, tx1, ty1, tx2, ty2)) continue;
        const CircleSprite* sp = nullptr;
        for (int ty = ty1; ty <= ty2; ++ty)
            for (int tx = tx1; tx <= tx2; ++tx) {
                if (!dirty_[size_t(ty) * tilesX_ + tx]) continue;
                if (!sp) sp = &sprite(s.x2 - s.x1, s.y2 - s.y1);
                drawClipped(s, *sp, edgeX_[tx], edgeY_[ty], edgeX_[tx + 1] - 1, edgeY_[ty + 1] - 1);
            }
    }
    collectChanged();
    for (int t : dirtyList_) {
        changedBoxes_.push_back(changedIn_[t]);
        dirty_[t] = 0;
    }
    dirtyList_.clear();
    boxes_.clear();
    return changed_;
}

void Compositor::collectChanged() {
    // Each piece of a repaint costs more than the pixels it copies, so runs of
    // dirty tiles a few tiles apart are joined (the tiles between hold what
    // the screen shows already), and rows with the same runs make one band.
    // A run reaches only as far as what changed in its tiles does, and a
    // row only as high: on a big screen a moving particle is a third of a
    // tile. The bands are sorted by y and then x and never touch sideways.
    constexpr int kJoinGap = 3;
    // Screen pixels hold whole device pixels at a whole ratio; at another the
    // screen's pieces keep to the tiles' edges.
    const bool whole = ratio_ == std::floor(ratio_);
    const int r = whole ? static_cast<int>(ratio_) : 1;
    auto toScreen = [&](int device, int tileEdge, bool up, int limit) {
        if (!whole) return std::min(tileEdge * kTile, limit);
        return std::min(up ? (device + r - 1) / r : device / r, limit);
    };
    std::vector<Run>& runs = runs_;
    std::vector<Run>& bandRuns = bandRuns_;
    bandRuns.clear();
    int bandTop = 0, bandBottom = 0;          // device pixels, end exclusive
    int bandTopTile = 0, bandBottomTile = 0;  // tile rows, end exclusive
    auto flush = [&] {
        for (const Run& run : bandRuns) {
            changed_.push_back({toScreen(run.x1, run.tile1, false, width_),
                                toScreen(bandTop, bandTopTile, false, height_),
                                toScreen(run.x2, run.tile2, true, width_),
                                toScreen(bandBottom, bandBottomTile, true, height_)});
            changedDevice_.push_back({run.x1, bandTop, run.x2, bandBottom});
        }
    };
    for (int ty = 0; ty < tilesY_; ++ty) {
        runs.clear();
        int top = edgeY_[ty + 1], bottom = edgeY_[ty];
        for (int tx = 0; tx < tilesX_;) {
            if (!dirty_[size_t(ty) * tilesX_ + tx]) {
                ++tx;
                continue;
            }
            const int start = tx;
            int x1 = edgeX_[tx + 1], x2 = edgeX_[tx];
            for (; tx < tilesX_ && dirty_[size_t(ty) * tilesX_ + tx]; ++tx) {
                const PixelRect& part = changedIn_[size_t(ty) * tilesX_ + tx];
                x1 = std::min(x1, part.x1);
                x2 = std::max(x2, part.x2);
                top = std::min(top, part.y1);
                bottom = std::max(bottom, part.y2);
            }
            if (!runs.empty() && start - runs.back().tile2 <= kJoinGap) {
                runs.back().x2 = x2;
                runs.back().tile2 = tx;
            } else {
                runs.push_back({x1, x2, start, tx});
            }
        }
        // A row joins the band above when its runs are the band's and the
        // two meet: the band reaches down to this row and the row up to it.
        if (!runs.empty() && runs == bandRuns && bandBottomTile == ty && bandBottom == edgeY_[ty] &&
            top == edgeY_[ty]) {
            bandBottom = bottom;
            bandBottomTile = ty + 1;
            continue;
        }
        flush();
        bandRuns.swap(runs);
        bandTop = top;
        bandBottom = bottom;
        bandTopTile = ty;
        bandBottomTile = ty + 1;
    }
    flush();
}
