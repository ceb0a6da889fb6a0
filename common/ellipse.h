#pragma once
// The rasterising rule for an ellipse in a box of pixels, shared by the
// canvas's ellipses and the picture boxes' circle shapes, so that the two
// always cover the same pixels.
#include <algorithm>
#include <cmath>

// The filled ellipse inscribed in the pixel box [x1, x2] x [y1, y2]: the
// pixels (i, j) with ((i-cx)/ax)^2 + ((j-cy)/ay)^2 <= 1, where the semi-axes
// reach half a pixel beyond the box's extreme pixel centres. Then the box's
// extreme rows and columns are always touched, and no pixel lies exactly on
// the border along the axes.
struct EllipseRegion {
    double cx, cy, ax, ay;
    int y1, y2;

    EllipseRegion(int x1, int y1_, int x2, int y2_) : y1(y1_), y2(y2_) {
        cx = (x1 + x2) / 2.0;
        cy = (y1 + y2) / 2.0;
        ax = (x2 - x1) / 2.0 + 0.5;
        ay = (y2 - y1) / 2.0 + 0.5;
    }
    bool contains(int i, int j) const {
        double dx = i - cx, dy = j - cy;
        return dx * dx * ay * ay + dy * dy * ax * ax <= ax * ax * ay * ay;
    }
    // The pixels of row j inside the region, as [left, right]; empty when
    // left > right.
    void span(int j, int& left, int& right) const {
        double dy = j - cy;
        double t = 1.0 - (dy * dy) / (ay * ay);
        if (t < 0) {
            left = 1;
            right = 0;
            return;
        }
        double d = ax * std::sqrt(t);
        left = static_cast<int>(std::ceil(cx - d));
        right = static_cast<int>(std::floor(cx + d));
        // Settle rounding of the square root with the exact test.
        while (left <= right && !contains(left, j)) ++left;
        while (contains(left - 1, j)) --left;
        while (right >= left && !contains(right, j)) --right;
        while (contains(right + 1, j)) ++right;
        if (right < left) {
            left = 1;
            right = 0;
        }
    }
    // The ring of region pixels that have a 4-neighbour outside the region,
    // passed to f(i, j), limited to the window [xmin, xmax] x [ymin, ymax].
    template <typename F>
    void forEachOutlinePixel(int xmin, int xmax, int ymin, int ymax, F&& f) const {
        int from = std::max(y1, ymin), to = std::min(y2, ymax);
        if (from > to) return;
        int pl, pr, cl, cr, nl, nr;
        span(from - 1, pl, pr);
        span(from, cl, cr);
        for (int j = from; j <= to; ++j) {
            span(j + 1, nl, nr);
            if (cl <= cr) {
                // Inside [innerL, innerR] both vertical neighbours are in the
                // region; only the run's ends are outline there.
                int innerL = std::max({pl, nl, cl + 1}), innerR = std::min({pr, nr, cr - 1});
                if (pl > pr || nl > nr || innerL > innerR) {
                    innerL = cr + 1;  // the whole run is outline
                    innerR = cr;
                }
                int leftEnd = std::min(innerL - 1, cr);
                for (int i = std::max(cl, xmin); i <= std::min(leftEnd, xmax); ++i) f(i, j);
                for (int i = std::max(innerR + 1, std::max(leftEnd + 1, xmin));
                     i <= std::min(cr, xmax); ++i)
                    f(i, j);
            }
            pl = cl;
            pr = cr;
            cl = nl;
            cr = nr;
        }
    }
};
