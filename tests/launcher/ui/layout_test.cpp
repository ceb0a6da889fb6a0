// Longer texts never cut in the launcher: in every language, at the three
// laid-out screens, each shown text of its windows (the calibration's lines,
// the menu window's labels and buttons, with each panel open) fits inside its
// control as the Catalan does, measured with the control's own font; the
// labels sized to their text stay on the screen, and the menu bar's captions
// fit its width.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <algorithm>
#include <map>
#include <string>

#include "catalan_after.h"
#include "common/i18n.h"
#include "launcher_fixture.h"
#include "school_screens.h"
#include "test_application.h"
#include "text_rooms.h"
#include "view_fixture.h"

namespace {

/// The launcher on screen `s` in the language in use, through its
/// calibration to its menu window, with each panel opened in turn.
struct LaidOut {
    std::map<std::string, Room> rooms;
    int menuWidth = 0, windowWidth = 0;

    explicit LaidOut(const Screen& s) {
        FakePlatform port;
        Velkano app(port);
        LauncherView view(app);
        app.Start();
        view.syncAll();
        addRooms(&view.window(app.controlPantalla), "ControlPantalla ", rooms);
        startOn(app, view, s.width * 15.0f, s.height * 15.0f);
        addRooms(&view.window(app.optimBoles), "Optim_Boles ", rooms);
        FrmMenu& m = calibrateToMenu(app, view, port);
        WindowView& w = view.window(m);
        maximizeOn(w, s);
        QApplication::processEvents();
        for (const char* panel : {"mnuAutor", "FinRecom"}) {
            view.dispatch(m, FormEvent::Menu, panel);
            addRooms(&w, "frmMenu ", rooms);
        }
        // A label sized to its text (the core measures it) needs the room to
        // the screen's edge.
        for (const char* label : {"lblSubtitol", "lblTitol(0)", "lblFi"}) {
            const QRect r = rectInWindow(&w, w.widgetOf(label));
            rooms.erase(std::string("frmMenu ") + label);
            rooms[std::string("frmMenu ") + label + " on the screen"] = {
                QSize(r.right() + 1, r.bottom() + 1), QSize(s.width, s.height)};
        }
        for (QAction* a : w.menuBar()->actions())
            menuWidth += w.menuBar()->actionGeometry(a).width();
        windowWidth = w.width();
    }
};

TEST(LauncherLayout, EveryTranslationFitsItsControlOnTheThreeScreens) {
    testapp::ensure();
    CatalanAfter guard;
    for (const Screen& s : {kScreens[0], kScreens[1], kScreens[2]}) {
        i18n::setLanguage("ca");
        const LaidOut catalan(s);
        ASSERT_TRUE(catalan.rooms.contains("frmMenu cmdSobre")) << named(s);
        for (const char* code : {"oc", "es", "en"}) {
            i18n::setLanguage(code);
            const LaidOut shown(s);
            const std::string where = std::string(code) + " " + named(s);
            EXPECT_LE(shown.menuWidth, std::max(shown.windowWidth, catalan.menuWidth))
                << where << ": the menu bar";
            for (const auto& [name, r] : shown.rooms) {
                const auto ca = catalan.rooms.find(name);
                if (ca != catalan.rooms.end() && !ca->second.fits()) continue;
                EXPECT_TRUE(r.fits())
                    << where << " " << name << " needs " << r.need.width() << "x" << r.need.height()
                    << " in " << r.box.width() << "x" << r.box.height();
            }
        }
    }
}

}  // namespace
