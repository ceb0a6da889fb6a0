#pragma once
// The screens schools have, for the tests of a window on each of them.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <string>

struct Screen {
    int width, height;  // pixels of the maximized window
    float factor;
};
inline const Screen kScreens[] = {{800, 600, 0.78125f}, {1024, 768, 1},      {1152, 864, 1.125f},
                                  {1366, 768, 1},       {1280, 1024, 1.25f}, {1920, 1080, 1.40625f},
                                  {2560, 1440, 1.875f}};

inline std::string named(const Screen& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

/// As maximized: the window with its frame fills the screen.
inline void maximizeOn(QWidget& window, const Screen& s) {
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.setGeometry(0, 0, s.width - frame.width(), s.height - frame.height());
}

/// A control's rectangle in its window's pixels.
inline QRect rectInWindow(const QWidget* window, const QWidget* control) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}
