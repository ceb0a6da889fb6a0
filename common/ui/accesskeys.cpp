#include "common/ui/accesskeys.h"

#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <cmath>

namespace {

// The caption as shown, and the index in it of the access key's letter (-1
// when there is none): "&&" stands for one "&", a single "&" marks the next
// letter.
struct Shown {
    QString text;
    qsizetype key = -1;
};

Shown shownCaption(const QString& caption) {
    Shown s;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != u'&' && s.key < 0) s.key = s.text.size();
        }
        s.text += caption[i];
    }
    return s;
}

class ClearAccessKeyStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        const Shown shown = shownCaption(text);
        if (!(flags & Qt::TextShowMnemonic) || (flags & Qt::TextHideMnemonic) || shown.key < 0) {
            QProxyStyle::drawItemText(p, rect, flags, pal, enabled, text, textRole);
            return;
        }
        QProxyStyle::drawItemText(p, rect, flags | Qt::TextHideMnemonic, pal, enabled, text,
                                  textRole);
        const QFontMetrics fm = p->fontMetrics();
        const QRect line = QStyle::alignedRect(
            Qt::LeftToRight,
            Qt::Alignment(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)),
            QSize(fm.horizontalAdvance(shown.text), fm.height()), rect);
        const int x = line.left() + fm.horizontalAdvance(shown.text.left(shown.key));
        const int w = fm.horizontalAdvance(shown.text.mid(shown.key, 1));
        const int thick = std::max(1, fm.lineWidth());
        // Text centred in a box of odd spare height lies half a pixel low;
        // the glyphs end where the rounded-up box ends. One pixel of air
        // below the lowest tail of the font, where the item has room.
        const double spare = rect.height() - fm.height();
        const int textEnd = (flags & Qt::AlignVCenter)
                                ? static_cast<int>(std::ceil(rect.top() + spare / 2 + fm.height()))
                                : line.top() + fm.height();
        // Styles hand in the text's own box, often tighter than the item the
        // painter may paint in.
        int bottom = rect.bottom();
        if (p->hasClipping()) bottom = std::max(bottom, p->clipBoundingRect().toRect().bottom());
        const int y = std::min(textEnd + 1, bottom - thick + 1);
        // The palette comes in the item's own colour group (disabled, selected).
        const QColor c = textRole == QPalette::NoRole ? p->pen().color() : pal.color(textRole);
        // As wide as the letter's advance or its ink, whichever reaches
        // further (the tail of a "j" reaches back to the left).
        const QRect ink = fm.boundingRect(shown.text.at(shown.key));
        const int from = x + std::min(0, ink.left()), to = x + std::max(w, ink.right() + 1);
        p->fillRect(QRect(from, y, std::max(1, to - from), thick), c);
    }
};

}  // namespace

void useClearAccessKeys(QMenuBar* bar) {
    auto* style = new ClearAccessKeyStyle();
    style->setParent(bar);  // goes with the bar
    bar->setStyle(style);
}
