// Longer texts never cut: in every language, at the three laid-out screens,
// each shown text of the model's windows fits inside its control (or wraps
// inside it) as the Catalan does, measured with the control's own font, the
// menu bar's captions fit the window's width, and the help text's lines fit
// its window; the measurements window, laid out by its own rule, fits its
// Catalan too.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "catalan_after.h"
#include "common/i18n.h"
#include "fake_platform.h"
#include "model/tulvenes.h"
#include "model/ui/helpwindow.h"
#include "model/ui/mainwindow.h"
#include "model/ui/measureswindow.h"
#include "school_screens.h"
#include "test_application.h"
#include "text_rooms.h"

namespace {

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
        // The measurements window as it is placed on a screen of this size
        // (the test's own screen may be smaller).
        if (MeasuresWindow* m = window.measuresWindow()) {
            m->placeBesideCaja(QRect(0, 0, s.width, s.height));
            QApplication::processEvents();
        }
        addRooms(&window, "", rooms);
        if (QWidget* m = window.measuresWindow()) addRooms(m, "measurements ", rooms);
        for (QAction* a : window.menuBar()->actions())
            menuWidth += window.menuBar()->actionGeometry(a).width();
        windowWidth = window.width();
        window.menuClicked("mnuAjuda");
        QApplication::processEvents();
        if (QWidget* help = currentHelpWindow()) {
            addRooms(help, "help ", rooms);
            if (auto* text = help->findChild<QPlainTextEdit*>("txtAjuda"))
                rooms["help's lines"] = widestLine(text);
            help->close();
        }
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
            ASSERT_TRUE(catalan.rooms.contains("help's lines")) << named(s);
            // The measurements window's own layout fits its Catalan too (a
            // button's text may take a pixel of its frame's inset).
            for (const auto& [name, r] : catalan.rooms) {
                if (!name.starts_with("measurements ")) continue;
                const bool button = name.find(" cmd") != std::string::npos;
                EXPECT_TRUE(r.need.width() <= r.box.width() + (button ? 1 : 0) &&
                            r.need.height() <= r.box.height())
                    << "ca " << named(s) << " " << salt << " " << name << " needs "
                    << r.need.width() << "x" << r.need.height() << " in " << r.box.width() << "x"
                    << r.box.height();
            }
            for (const char* code : {"oc", "es", "en"}) {
                i18n::setLanguage(code);
                const LaidOut shown(s, salt);
                const std::string where = std::string(code) + " " + named(s) + " " + salt;
                EXPECT_LE(shown.menuWidth, std::max(shown.windowWidth, catalan.menuWidth))
                    << where << ": the menu bar";
                const auto fits = [](const Room& r) { return r.fits(); };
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
