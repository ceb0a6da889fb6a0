#pragma once
// The screen-size rule of both programs: layouts are given for a factor of 1
// and multiplied by the factor that fits the maximized window's area.

/// The screen the factor-1 layouts of both programs were made for: 1024 x 768
/// pixels, in twips. Brismar's controls reach 15080 x 10400 twips and the
/// launcher's 14600 x 9200, so both fit it with a title bar and a menu bar;
/// the 800 x 600 and 1152 x 864 screens are this one at 0.78125 and 1.125.
constexpr double kReferenceWidthTwips = 15360;
constexpr double kReferenceHeightTwips = 11520;

struct ScreenScaleResult {
    float ScaleFactor = 1.0f;  ///< the layout's factor
    bool Rescale = false;      ///< true when ScaleFactor is not 1
};

/// The largest factor at which the reference screen fits both the width and
/// the height of the maximized window's area (twips): 0.78125, 1 and 1.125 on
/// the 800, 1024 and 1152 pixel 4:3 screens, continuous in between and beyond.
ScreenScaleResult ScreenScale(double widthTwips, double heightTwips);

/// Where the scaled reference screen starts when it is centred in an area of
/// widthTwips x heightTwips: never left of or above the area's corner.
struct LayoutOrigin {
    double left = 0, top = 0;  ///< twips
};
LayoutOrigin CentredOrigin(double widthTwips, double heightTwips, double factor);
