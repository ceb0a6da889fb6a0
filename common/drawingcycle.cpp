#include "common/drawingcycle.h"

#include <utility>

DrawingCycle::Pen DrawingCycle::penOf(const Canvas& c) {
    return {c.fillColor(), c.fillSolid(), c.lineWidth()};
}

bool DrawingCycle::following(const Canvas& c) const {
    if (!seen_ || c.image().key() != imageKey_ || c.revision() != revision_) return false;
    // The pen can be changed without drawing.
    const Pen last = cycle_ ? states_[current_].pen : shots_.back().pen;
    return penOf(c) == last;
}

void DrawingCycle::remember(const Canvas& c) {
    imageKey_ = c.image().key();
    revision_ = c.revision();
    seen_ = true;
}

void DrawingCycle::run(Canvas& canvas, Key key, const std::function<void()>& draw) {
    key.push_back(canvas.pixelRatio());
    key.push_back(canvas.twipsPerPixel());
    const bool follows = following(canvas);
    replayed_ = false;
    if (follows && cycle_) {
        State& next = states_[1 - current_];
        if (next.key == key) {
            canvas.paintRuns(next.runs);
            canvas.markDrawn(next.drawn);
            canvas.setFillColor(next.pen.fill);
            canvas.setFillSolid(next.pen.solid);
            canvas.setLineWidth(next.pen.width);
            current_ = 1 - current_;
            replayed_ = true;
            remember(canvas);
            return;
        }
    }

    // In full, keeping apart what this drawing touches.
    const PixelRect before = canvas.takeDrawn();
    draw();
    const PixelRect drawn = canvas.takeDrawn();
    canvas.markDrawn(before);
    canvas.markDrawn(drawn);

    if (!follows || cycle_) {
        cycle_ = false;
        shots_.clear();
    }
    learn(canvas, std::move(key), drawn);
    remember(canvas);
}

void DrawingCycle::learn(const Canvas& canvas, Key key, const PixelRect& drawn) {
    // Every shot covers the same area, so that outside it the pictures of the
    // shots are the same: a drawing reaching out of it starts the search anew.
    const bool inside = drawn.united(area_) == area_;
    if (shots_.empty() || !inside) {
        shots_.clear();
        area_ = drawn;
    }
    const Image& img = canvas.image();
    Shot shot{std::move(key), penOf(canvas), drawn, {}};
    shot.pixels.reserve(static_cast<std::size_t>(area_.width()) * area_.height());
    for (int y = area_.y1; y < area_.y2; ++y)
        shot.pixels.insert(shot.pixels.end(), img.row(y) + area_.x1, img.row(y) + area_.x2);
    shots_.push_back(std::move(shot));
    if (shots_.size() > 3) shots_.erase(shots_.begin());
    // Back where it was two drawings ago (pixels and pen): from here on the
    // same keys lead through the same two states.
    if (shots_.size() == 3 && shots_[2].pixels == shots_[0].pixels &&
        shots_[2].pen == shots_[0].pen)
        closeCycle();
}

void DrawingCycle::closeCycle() {
    const Shot& a = shots_[1];
    const Shot& b = shots_[2];
    State sa{a.key, a.pen, a.drawn, {}};
    State sb{b.key, b.pen, b.drawn, {}};
    const int w = area_.width();
    for (int y = area_.y1; y < area_.y2; ++y) {
        const std::size_t row = static_cast<std::size_t>(y - area_.y1) * w;
        int x = 0;
        while (x < w) {
            const Rgb pa = a.pixels[row + x], pb = b.pixels[row + x];
            if (pa == pb) {
                ++x;
                continue;
            }
            // A run of pixels that differ, each state's colour the same along it.
            int end = x + 1;
            while (end < w && a.pixels[row + end] == pa && b.pixels[row + end] == pb) ++end;
            sa.runs.push_back({area_.x1 + x, y, end - x, pa});
            sb.runs.push_back({area_.x1 + x, y, end - x, pb});
            x = end;
        }
    }
    states_[0] = std::move(sa);
    states_[1] = std::move(sb);
    current_ = 1;
    cycle_ = true;
    shots_.clear();
}
