#pragma once
// The water that the menu window shows behind its panels.
#include "common/image.h"

/// The pale turquoise water texture of the menu window, 1134 x 850 pixels.
Image makeWaterTexture();
/// The same water for a window of width x height pixels: the stored texture
/// in its top-left corner, continued without a seam up to 1152 x 864 pixels,
/// and beyond that the same mirrored, again and again, to cover all of it.
Image makeWaterTexture(int width, int height);
