#include "common/twips.h"

#include "common/numbers.h"

int twipsToPx(double twips) { return num::NearestInt(twips / kTwipsPerPixel); }
