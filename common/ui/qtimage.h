#pragma once
// Pictures between the programs and Qt: an Image is shown through a QImage
// over its own pixels, and a picture Qt read becomes an Image.
#include <QImage>

#include "common/image.h"

/// A QImage that reads `img`'s pixels in place, without a copy; valid while
/// `img` lives and keeps its size. Null for a null picture.
QImage asQImage(const Image& img);

/// The pixels of a picture Qt holds, opaque; a null picture for a null one.
Image fromQImage(const QImage& img);
