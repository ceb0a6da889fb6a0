#pragma once
// Colours compared by red, green and blue alone: the alpha byte a picture's
// pixel or a shape's colour carries is not what a test looks at.
#include "common/colour.h"

constexpr Rgb rgbOnly(Rgb c) { return c & 0xffffffu; }
constexpr bool sameRgb(Rgb a, Rgb b) { return rgbOnly(a) == rgbOnly(b); }
