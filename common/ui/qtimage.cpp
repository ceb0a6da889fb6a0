/*
 * Converts pictures between Image and QImage, carrying the pixel ratio along: towards Qt the
 * pixels are lent in place, while from Qt they are copied into an Image of its own.
 */
#include "common/ui/qtimage.h"

#include <cstring>

QImage asQImage(const Image& img) {
    if (img.isNull()) return QImage();
    // 32-bit RGB keeps each pixel as the 0xffRRGGBB word an Image holds.
    QImage q(reinterpret_cast<const uchar*>(img.data()), img.width(), img.height(),
             static_cast<qsizetype>(img.width()) * static_cast<qsizetype>(sizeof(Rgb)),
             QImage::Format_RGB32);
    if (img.pixelRatio() != 1) q.setDevicePixelRatio(img.pixelRatio());
    return q;
}

Image fromQImage(const QImage& img) {
    if (img.isNull()) return Image();
    const QImage rgb32 =
        img.format() == QImage::Format_RGB32 ? img : img.convertToFormat(QImage::Format_RGB32);
    Image out(rgb32.width(), rgb32.height());
    // A QImage's rows may lie further apart than their pixels need, so each row is found through
    // constScanLine and copied alone.
    for (int y = 0; y < rgb32.height(); ++y)
        std::memcpy(out.row(y), rgb32.constScanLine(y),
                    static_cast<size_t>(rgb32.width()) * sizeof(Rgb));
    out.setPixelRatio(rgb32.devicePixelRatio());
    return out;
}
