// The menu window's background: a pale turquoise water surface, made here so
// that the program carries no picture of its own for it.
#include "launcher/watertexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
// A smooth value noise on a 64-pixel lattice, repeatable for every run.
double lattice(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

double noise(double x, double y) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = lattice(ix, iy), b = lattice(ix + 1, iy);
    const double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}
}  // namespace

namespace {
constexpr int kWidth = 1134, kHeight = 850;
// The largest screen the menu window is laid out for: up to it the water is
// drawn as one function of the plane; beyond it the drawn part is repeated,
// mirrored so that no seam shows.
constexpr int kDrawnWidth = 1152, kDrawnHeight = 864;

// The texture is one function of the whole plane: a larger picture holds the
// stored one in its top-left corner and carries on without a seam.
// `fromX`, `fromY` mark the pixels (x >= fromX or y >= fromY) still to be
// drawn; rows firstRow..endRow-1 are drawn, each up to endX.
void drawWaterTexture(Image& img, int fromX, int fromY, int firstRow, int endRow, int endX) {
    for (int y = firstRow; y < endRow; ++y) {
        Rgb* row = img.row(y);
        for (int x = y < fromY ? fromX : 0; x < endX; ++x) {
            // Ripples bent by a slow noise, and bright threads where two
            // ripple trains cross, as light does on shallow water.
            const double warp = 6 * noise(x / 90.0, y / 90.0);
            const double r1 = std::sin(x * 0.031 + y * 0.012 + warp);
            const double r2 = std::sin(y * 0.043 - x * 0.009 + 1.3 * warp);
            const double caustic = std::pow(1 - std::fabs(r1 + r2) / 2, 6);
            const double grain = noise(x / 7.0, y / 7.0) - 0.5;
            const double t = 0.55 * caustic + 0.08 * grain + 0.12 * noise(x / 200.0, y / 200.0);
            auto mix = [t](double lo, double hi) {
                const double v = lo + (hi - lo) * t;
                return static_cast<int>(std::lround(v < 0 ? 0 : v > 255 ? 255 : v));
            };
            row[x] = rgb(mix(168, 235), mix(228, 255), mix(226, 252));
        }
    }
}

// Where v (>= 0) falls in a row of pictures of size n, each the mirror image
// of the one before.
int mirrored(int v, int n) {
    const int m = v % (2 * n);
    return m < n ? m : 2 * n - 1 - m;
}

// Drawn once; every window that asks starts from the same pixels.
const Image& storedTexture() {
    static const Image texture = [] {
        Image img(kWidth, kHeight);
        drawWaterTexture(img, 0, 0, 0, img.height(), img.width());
        return img;
    }();
    return texture;
}
}  // namespace

Image makeWaterTexture() { return storedTexture(); }

Image makeWaterTexture(int width, int height) {
    const Image& stored = storedTexture();
    if (width <= kWidth && height <= kHeight) return stored;
    Image img(std::max(width, kWidth), std::max(height, kHeight));
    const int W = img.width(), H = img.height();
    const int dw = std::min(W, kDrawnWidth), dh = std::min(H, kDrawnHeight);
    for (int y = 0; y < kHeight; ++y) std::memcpy(img.row(y), stored.row(y), kWidth * sizeof(Rgb));
    drawWaterTexture(img, kWidth, kHeight, 0, dh, dw);
    for (int y = 0; y < dh; ++y) {
        Rgb* row = img.row(y);
        for (int x = dw; x < W; ++x) row[x] = row[mirrored(x, dw)];
    }
    for (int y = dh; y < H; ++y) std::memcpy(img.row(y), img.row(mirrored(y, dh)), W * sizeof(Rgb));
    return img;
}
