#pragma once
// Places and sizes are twips; the screen shows them at 96 dots per inch.

/// Twips in one pixel at 96 dots per inch.
constexpr double kTwipsPerPixel = 15.0;

/// Twips to pixels, nearest, ties to even: the one conversion used for every
/// place and size of a window, on the desktop and in the page.
int twipsToPx(double twips);
