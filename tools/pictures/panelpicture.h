#pragma once
// The pictures of the launcher's two information panels, drawn from their
// text (HTML) at the size of their boxes for each screen factor, and the
// drawing of the model's vessel the icon shares with them.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace pictures {

// A panel of the launcher's menu window, in twips at factor 1, with the place
// of its "Tancar" button relative to the panel (the text must leave it free).
struct Panel {
    const char* base;      // file name without the factor and extension
    const char* title;     // in Catalan
    double width, height;  // twips
    double buttonLeft, buttonTop, buttonWidth, buttonHeight;
    bool illustration;  // a small drawing of the vessel under the title
};
extern const Panel kPanels[2];

// The three screen factors and the suffix of the file each one loads.
struct Factor {
    double f;
    const char* suffix;
};
extern const Factor kFactors[3];

extern const QColor kBlue;

// A glass with its liquid, a crystal on the floor and a few free particles.
void drawVessel(QPainter& p, QRectF r, bool dissolving);

// The panel at the factor f with its title and text; `textSize` receives the
// pixel size of the text's font (the largest that fits).
QImage drawPanel(const Panel& panel, double f, const QString& title, const QString& html,
                 int* textSize);

// Writes a picture ("jpg" or "png"); false, with a message, when it cannot.
bool save(const QImage& img, const QString& path, const char* format);

}  // namespace pictures
