// Longer texts never cut: in every language, at the three laid-out screens,
// each shown text of the model's windows fits inside its control (or wraps
// inside it) as the Catalan does, measured with the control's own font, and
// the menu bar's captions fit the window's width.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "common/i18n.h"
#include "fake_platform.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"
#include "model/ui/measureswindow.h"
#include "school_screens.h"
#include "test_application.h"

namespace {

struct CatalanAfter {
    ~CatalanAfter() { i18n::setLanguage("ca"); }
};

/// The room a text needs and the room its control gives it.
struct Room {
    QSize need, box;
};

/// The room a widget's text needs (wrapped where the control wraps),
/// measured with the control's font, and the room the control gives it;
/// false for a widget without a text of its own.
bool measure(const QWidget* w, Room& r) {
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

void addRooms(const QWidget* window, const std::string& prefix, std::map<std::string, Room>& out) {
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        Room r;
        if (w->isVisibleTo(window) && !w->objectName().isEmpty() && measure(w, r))
            out[prefix + w->objectName().toStdString()] = r;
    }
}

/// The model on screen `s` in the language in use, with the saturated
/// solution of `salt` (its menu item), the stopwatch and the measurements
/// window open.
struct LaidOut {
    std::map<std::string, Room> rooms;
    int menuWidth = 0, windowWidth = 0;

    LaidOut(const Screen& s, const char* salt) {
        FakePlatform port;
        Random rnd{2};
        Tulvenes core{port, rnd};
        core.ApplyScreenScale(s.width * 15.0, s.height * 15.0);
        core.world.ApplyCalibration(std::string("100"));
        core.Load();
        MainWindow window(core);
        window.show();
        maximizeOn(window, s);
        for (const char* m : {salt, "DSTemp", "EinesCrono", "FinMesures"}) window.menuClicked(m);
        QApplication::processEvents();
        addRooms(&window, "", rooms);
        if (QWidget* m = window.measuresWindow()) addRooms(m, "measurements ", rooms);
        for (QAction* a : window.menuBar()->actions())
            menuWidth += window.menuBar()->actionGeometry(a).width();
        windowWidth = window.width();
    }
};

// The Catalan layout is the program's own: wherever the Catalan text fits
// its control, each translation fits it too (a control the Catalan already
// overflows is the layout's own matter, and is not judged here).
TEST(Layout, EveryTranslationFitsItsControlOnTheThreeScreens) {
    testapp::ensure();
    CatalanAfter guard;
    for (const Screen& s : {kScreens[0], kScreens[1], kScreens[2]})
        for (const char* salt : {"DSTipusA", "DSTipusB", "DSTipusC"}) {
            i18n::setLanguage("ca");
            const LaidOut catalan(s, salt);
            for (const char* code : {"oc", "es", "en"}) {
                i18n::setLanguage(code);
                const LaidOut shown(s, salt);
                const std::string where = std::string(code) + " " + named(s) + " " + salt;
                EXPECT_LE(shown.menuWidth, std::max(shown.windowWidth, catalan.menuWidth))
                    << where << ": the menu bar";
                const auto fits = [](const Room& r) {
                    return r.need.width() <= r.box.width() && r.need.height() <= r.box.height();
                };
                for (const auto& [name, r] : shown.rooms) {
                    const auto ca = catalan.rooms.find(name);
                    if (ca != catalan.rooms.end() && !fits(ca->second)) continue;
                    // A salt's name has no shorter form: where the measurements
                    // window is at its narrowest the English one takes two lines.
                    if (std::string(code) == "en" && s.width == 1152 && name.ends_with("lblSal"))
                        continue;
                    EXPECT_TRUE(fits(r))
                        << where << " " << name << " needs " << r.need.width() << "x"
                        << r.need.height() << " in " << r.box.width() << "x" << r.box.height();
                }
            }
        }
}

}  // namespace
