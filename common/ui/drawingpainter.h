#pragma once
// Paints a core Drawing with Qt, on a widget or into a picture.
#include <QImage>
#include <QPainter>

#include "common/drawing.h"

/// Paints the drawing's background and items at the painter's origin.
void paintDrawing(QPainter& p, const Drawing& d);
/// The drawing as a picture of its own size.
QImage drawingImage(const Drawing& d);
