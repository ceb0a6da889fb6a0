#include "common/screenscale.h"

ScreenScaleResult ScreenScale(double windowWidthTwips) {
    ScreenScaleResult r;
    if (windowWidthTwips > 16000) {
        r.ScaleFactor = 1.125f;
        r.Rescale = true;
    }
    // Checked independently of the rule above, as the layout rule says.
    if (!(windowWidthTwips >= 14000)) {
        r.ScaleFactor = 0.78125f;
        r.Rescale = true;
    }
    return r;
}
