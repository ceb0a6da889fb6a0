#include "common/screenscale.h"

#include <algorithm>
#include <cmath>

namespace {
// A window measured before it is mapped can report nothing; a factor of 0
// would collapse every control into a point.
constexpr double kSmallestFactor = 0.25;
constexpr double kLargestFactor = 8;
}  // namespace

ScreenScaleResult ScreenScale(double widthTwips, double heightTwips) {
    ScreenScaleResult r;
    const double f =
        std::min(widthTwips / kReferenceWidthTwips, heightTwips / kReferenceHeightTwips);
    if (!std::isfinite(f)) return r;
    r.ScaleFactor = static_cast<float>(std::clamp(f, kSmallestFactor, kLargestFactor));
    r.Rescale = r.ScaleFactor != 1.0f;
    return r;
}

LayoutOrigin CentredOrigin(double widthTwips, double heightTwips, double factor) {
    LayoutOrigin o;
    o.left = std::max(0.0, (widthTwips - kReferenceWidthTwips * factor) / 2);
    o.top = std::max(0.0, (heightTwips - kReferenceHeightTwips * factor) / 2);
    return o;
}
