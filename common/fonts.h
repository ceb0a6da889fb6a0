#pragma once
// The windows name Windows fonts; where one is missing it is drawn in free
// fonts of the same metrics (a chancery hand for the stopwatch's italic
// script), so texts stay inside the places laid out for them. One table for
// the desktop and the page.
#include <span>
#include <string_view>

struct FontFallback {
    const char* family;                     ///< the Windows family the programs name
    std::span<const char* const> families;  ///< the free ones to draw it in, best first
    const char* generic;  ///< the kind of face, as CSS names it, when none is there
};

/// Every family the programs name, with what stands in for it.
std::span<const FontFallback> fontFallbacks();

/// The fallback of one family; null for a family the table does not hold.
const FontFallback* fontFallbackFor(std::string_view family);
