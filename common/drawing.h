#pragma once
// A picture as a list of simple strokes, in pixels with the origin at the top
// left: what the core wants drawn, for each front-end to render with its own
// painter (texts need a font, which only a toolkit has).
#include <string>
#include <variant>
#include <vector>

#include "common/colour.h"

struct Drawing {
    struct Line {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Rgb colour = rgb(0, 0, 0);
        float width = 1;
        bool dashed = false;
    };
    struct Polyline {
        std::vector<float> xy;  ///< x0, y0, x1, y1, ...
        Rgb colour = rgb(0, 0, 0);
        float width = 1;
    };
    /// A filled rectangle, with a border unless `borderWidth` is 0.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        Rgb fill = rgb(255, 255, 255);
        Rgb border = rgb(0, 0, 0);
        float borderWidth = 0;
    };
    struct Disc {
        float cx = 0, cy = 0, radius = 0;
        Rgb fill = rgb(0, 0, 0);
        Rgb border = rgb(0, 0, 0);
        float borderWidth = 1;
    };
    enum class Anchor { Left, Centre, Right };
    /// One line of UTF-8 text whose baseline passes through y; x is its left
    /// end, centre or right end as `anchor` says. Turned a quarter to the
    /// left (reading upwards) when `upwards`. With `fit` above 0, a text
    /// longer than `fit` pixels in its language is broken at the blank
    /// nearest its middle, the second line one line further on (to the right
    /// of the first when upwards), or drawn smaller, whichever keeps the
    /// larger size, so that no line is longer than `fit`.
    struct Text {
        float x = 0, y = 0;
        std::string text;
        float size = 12;  ///< pixels
        Rgb colour = rgb(0, 0, 0);
        bool bold = false;
        Anchor anchor = Anchor::Left;
        bool upwards = false;
        float fit = 0;
    };
    using Item = std::variant<Line, Polyline, Rect, Disc, Text>;

    int width = 0, height = 0;
    Rgb background = rgb(255, 255, 255);
    std::vector<Item> items;  ///< painted in this order
};
