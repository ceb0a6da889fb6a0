#pragma once
// A colour as the programs keep it: 0xAARRGGBB in one 32-bit word, the layout
// the toolkit's own colour word and 32-bit pictures use, so the window layer
// hands colours and pixels over unchanged.
#include <cstdint>

using Rgb = std::uint32_t;

/// The opaque colour of red, green and blue (each taken modulo 256).
constexpr Rgb rgb(int r, int g, int b) {
    return 0xff000000u | ((static_cast<Rgb>(r) & 0xffu) << 16) |
           ((static_cast<Rgb>(g) & 0xffu) << 8) | (static_cast<Rgb>(b) & 0xffu);
}
constexpr int redOf(Rgb c) { return static_cast<int>((c >> 16) & 0xffu); }
constexpr int greenOf(Rgb c) { return static_cast<int>((c >> 8) & 0xffu); }
constexpr int blueOf(Rgb c) { return static_cast<int>(c & 0xffu); }
constexpr int alphaOf(Rgb c) { return static_cast<int>(c >> 24); }
