#include "common/fonts.h"

namespace {

constexpr const char* kSans[] = {"Liberation Sans", "Arimo", "DejaVu Sans", "Nimbus Sans"};
constexpr const char* kChancery[] = {"URW Chancery L", "Z003", "Liberation Serif", "DejaVu Serif"};

constexpr FontFallback kFallbacks[] = {
    {"MS Sans Serif", kSans, "sans-serif"},
    {"Arial", kSans, "sans-serif"},
    {"Arial Black", kSans, "sans-serif"},
    {"Monotype Corsiva", kChancery, "cursive"},
};

}  // namespace

std::span<const FontFallback> fontFallbacks() { return kFallbacks; }

const FontFallback* fontFallbackFor(std::string_view family) {
    for (const FontFallback& f : kFallbacks)
        if (family == f.family) return &f;
    return nullptr;
}
