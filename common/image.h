#pragma once
// A picture in memory: rows of 0xAARRGGBB words, top row first, with no
// padding between rows. The window layer shows it without copying it.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/colour.h"

/// A rectangle of pixels; x2 and y2 exclusive.
struct PixelRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool empty() const { return x1 >= x2 || y1 >= y2; }
    int width() const { return x2 - x1; }
    int height() const { return y2 - y1; }
    /// The smallest rectangle holding both (an empty one adds nothing).
    PixelRect united(const PixelRect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        return {std::min(x1, o.x1), std::min(y1, o.y1), std::max(x2, o.x2), std::max(y2, o.y2)};
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Image {
  public:
    /// The null picture: no pixels.
    Image();
    /// A picture of width x height pixels, all of colour `fill`.
    Image(int width, int height, Rgb fill = 0xff000000u);
    Image(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(const Image& other);
    Image& operator=(Image&& other) noexcept;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return pixels_.empty(); }

    /// Device pixels per screen pixel the picture was made for (2 on a 200 %
    /// screen); 1 unless set.
    double pixelRatio() const { return ratio_; }
    void setPixelRatio(double ratio) { ratio_ = ratio; }

    Rgb pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, Rgb c) { pixels_[index(x, y)] = c; }
    Rgb* row(int y) { return pixels_.data() + index(0, y); }
    const Rgb* row(int y) const { return pixels_.data() + index(0, y); }
    const Rgb* data() const { return pixels_.data(); }
    Rgb* data() { return pixels_.data(); }
    void fill(Rgb c);

    /// Tells pictures apart cheaply: a new number whenever the object gets
    /// another picture (made, copied or assigned), the same while it is only
    /// drawn on.
    std::uint64_t key() const { return key_; }

    /// Same size and same pixels.
    friend bool operator==(const Image& a, const Image& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

  private:
    static std::uint64_t nextKey();
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0, height_ = 0;
    double ratio_ = 1;
    std::vector<Rgb> pixels_;
    std::uint64_t key_;
};
