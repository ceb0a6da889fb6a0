#pragma once
// The screen-size rule of both programs: layouts are given for a factor of 1
// and multiplied by the factor chosen from the maximized window's width.

struct ScreenScaleResult {
    float ScaleFactor = 1.0f;  ///< 1, 1.125 or 0.78125
    bool Rescale = false;      ///< true when ScaleFactor is not 1
};

/// Above 16000 twips: 1.125; below 14000: 0.78125; 14000..16000 keep 1.
ScreenScaleResult ScreenScale(double windowWidthTwips);
