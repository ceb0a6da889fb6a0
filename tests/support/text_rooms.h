#pragma once
// The room a window's texts need and the room their controls give them,
// measured with each control's own font, for the tests that no text is cut.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>

/// The room a text needs and the room its control gives it.
struct Room {
    QSize need, box;
    bool fits() const { return need.width() <= box.width() && need.height() <= box.height(); }
};

/// The room a widget's text needs (wrapped where the control wraps),
/// measured with the control's font, and the room the control gives it;
/// false for a widget without a text of its own.
inline bool measure(const QWidget* w, Room& r) {
    QString text;
    int flags = Qt::TextShowMnemonic;
    QRect room = w->contentsRect();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        text = l->text();
        if (l->wordWrap()) flags |= Qt::TextWordWrap;
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        text = b->text();
        room = w->rect().adjusted(3, 2, -3, -2);  // inside the button's own frame
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        text = g->title();
        room = QRect(0, 0, w->width(), QFontMetrics(w->font()).height());
    }
    if (text.isEmpty()) return false;
    r.need = QFontMetrics(w->font())
                 .boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text)
                 .size();
    r.box = room.size();
    return true;
}

/// Every shown control's room in `window`, by `prefix` and its name.
inline void addRooms(const QWidget* window, const std::string& prefix,
                     std::map<std::string, Room>& out) {
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        Room r;
        if (w->isVisibleTo(window) && !w->objectName().isEmpty() && measure(w, r))
            out[prefix + w->objectName().toStdString()] = r;
    }
}

/// The widest line of a text area (as its text breaks them, without the
/// blanks at their ends) against the width its page gives a line: a wider
/// one would break again where the text does not.
inline Room widestLine(const QPlainTextEdit* e) {
    const QFontMetrics fm(e->font());
    const int width = e->viewport()->width() - 2 * int(e->document()->documentMargin()) - 1;
    int widest = 0;
    for (const QString& line : e->toPlainText().split('\n'))
        widest = std::max(widest, fm.horizontalAdvance(line.trimmed()));
    return {QSize(widest, 0), QSize(width, 0)};
}
