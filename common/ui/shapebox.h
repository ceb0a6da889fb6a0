#pragma once
// Painting a picture box: its persistent picture, then its circle shapes.
#include <QPainter>
#include <QRgb>

class Canvas;
class ShapeArray;

/// Paints `picture` (when not null) at the origin, then every visible shape
/// of `shapes` in stacking order, back to front, as an ellipse filled with its
/// fill colour and outlined in its border colour. Shape geometry is twips.
void paintShapeBox(QPainter& p, const Canvas* picture, const ShapeArray& shapes,
                   double twipsPerPixel);
