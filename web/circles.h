#pragma once
// The circles of a picture box as the page reads them, and as the scene
// dumper writes them for the browser tests to compare with the page's.
#include <cstdint>
#include <vector>

#include "common/shapearray.h"

/// One circle: colours as 0xAARRGGBB, place in twips.
struct Circle {
    uint32_t fill, border;
    float left, top, width, height;
};
static_assert(sizeof(Circle) == 24);

/// The visible shapes, from back to front, into `into`.
inline void visibleCircles(const ShapeArray& shapes, std::vector<Circle>& into) {
    into.clear();
    for (int i : shapes.stacking()) {
        const Shape& s = shapes[i];
        if (s.visible) into.push_back({s.fill, s.border, s.left, s.top, s.width, s.height});
    }
}
