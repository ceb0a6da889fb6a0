#pragma once
// The little JSON the page reads: strings, numbers, flags and keys written
// into one string, and a drawing as the list of its strokes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "common/drawing.h"
#include "common/i18n.h"

namespace json {

inline void str(std::string& o, std::string_view s) {
    o += '"';
    size_t plain = 0;  // where the characters that go as they are start
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = s[i];
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        o.append(s.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '"':
                o += "\\\"";
                break;
            case '\\':
                o += "\\\\";
                break;
            case '\n':
                o += "\\n";
                break;
            case '\r':
                o += "\\r";
                break;
            case '\t':
                o += "\\t";
                break;
            default: {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", c);
                o += b;
            }
        }
    }
    o.append(s.substr(plain));
    o += '"';
}
inline void num(std::string& o, double v) {
    // Whole numbers of up to nine digits, which "%.9g" writes as they are,
    // without the formatter: most numbers sent are such.
    if (v > -1e9 && v < 1e9 && v == static_cast<double>(static_cast<int32_t>(v)) &&
        !(v == 0 && std::signbit(v))) {
        o += std::to_string(static_cast<int32_t>(v));
        return;
    }
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", v);
    o += b;
}
inline void key(std::string& o, const char* k) {
    if (o.back() != '{' && o.back() != '[') o += ',';
    str(o, k);
    o += ':';
}
inline void field(std::string& o, const char* k, const std::string& v) { key(o, k), str(o, v); }
inline void field(std::string& o, const char* k, double v) { key(o, k), num(o, v); }
inline void flag(std::string& o, const char* k, bool v) { key(o, k), o += v ? "true" : "false"; }

/// A colour as CSS writes it, its alpha included.
inline void colour(std::string& o, const char* k, Rgb c) {
    char b[32];
    std::snprintf(b, sizeof b, "rgba(%d,%d,%d,%.4g)", redOf(c), greenOf(c), blueOf(c),
                  alphaOf(c) / 255.0);
    field(o, k, std::string(b));
}

inline void item(std::string& o, const Drawing::Line& l) {
    field(o, "kind", "line");
    field(o, "x1", l.x1), field(o, "y1", l.y1), field(o, "x2", l.x2), field(o, "y2", l.y2);
    colour(o, "colour", l.colour);
    field(o, "width", l.width);
    flag(o, "dashed", l.dashed);
}
inline void item(std::string& o, const Drawing::Polyline& l) {
    field(o, "kind", "polyline");
    key(o, "xy");
    o += '[';
    for (float v : l.xy) {
        if (o.back() != '[') o += ',';
        num(o, v);
    }
    o += ']';
    colour(o, "colour", l.colour);
    field(o, "width", l.width);
}
inline void item(std::string& o, const Drawing::Rect& r) {
    field(o, "kind", "rect");
    field(o, "x", r.x), field(o, "y", r.y), field(o, "width", r.width);
    field(o, "height", r.height);
    colour(o, "fill", r.fill);
    colour(o, "border", r.border);
    field(o, "borderWidth", r.borderWidth);
}
inline void item(std::string& o, const Drawing::Disc& d) {
    field(o, "kind", "disc");
    field(o, "cx", d.cx), field(o, "cy", d.cy), field(o, "radius", d.radius);
    colour(o, "fill", d.fill);
    colour(o, "border", d.border);
    field(o, "borderWidth", d.borderWidth);
}
inline void item(std::string& o, const Drawing::Text& t) {
    field(o, "kind", "text");
    field(o, "x", t.x), field(o, "y", t.y);
    field(o, "text", std::string(i18n::tr(t.text.c_str())));
    field(o, "size", t.size);
    colour(o, "colour", t.colour);
    flag(o, "bold", t.bold);
    field(o, "anchor",
          t.anchor == Drawing::Anchor::Centre  ? "centre"
          : t.anchor == Drawing::Anchor::Right ? "right"
                                               : "left");
    flag(o, "upwards", t.upwards);
    field(o, "fit", t.fit);
}

/// The drawing as an object: its size, background and strokes in order.
inline void drawing(std::string& o, const Drawing& d) {
    o += '{';
    field(o, "width", d.width);
    field(o, "height", d.height);
    colour(o, "background", d.background);
    key(o, "items");
    o += '[';
    for (const Drawing::Item& i : d.items) {
        if (o.back() != '[') o += ',';
        o += '{';
        std::visit([&](const auto& v) { item(o, v); }, i);
        o += '}';
    }
    o += "]}";
}

}  // namespace json
