#include "common/image.h"

#include <algorithm>
#include <atomic>

std::uint64_t Image::nextKey() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

Image::Image() : key_(nextKey()) {}

Image::Image(int width, int height, Rgb fill) : key_(nextKey()) {
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    }
}

Image::Image(const Image& other)
    : width_(other.width_),
      height_(other.height_),
      ratio_(other.ratio_),
      pixels_(other.pixels_),
      key_(nextKey()) {}

Image::Image(Image&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      ratio_(other.ratio_),
      pixels_(std::move(other.pixels_)),
      key_(nextKey()) {
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
    other.key_ = nextKey();
}

Image& Image::operator=(const Image& other) {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        ratio_ = other.ratio_;
        pixels_ = other.pixels_;
        key_ = nextKey();
    }
    return *this;
}

Image& Image::operator=(Image&& other) noexcept {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        ratio_ = other.ratio_;
        pixels_ = std::move(other.pixels_);
        key_ = nextKey();
        other.width_ = other.height_ = 0;
        other.pixels_.clear();
        other.key_ = nextKey();
    }
    return *this;
}

void Image::fill(Rgb c) { std::fill(pixels_.begin(), pixels_.end(), c); }
