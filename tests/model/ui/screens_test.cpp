// The main window on the screens schools have: the three screens the layout
// was made for keep its factor and every place to the pixel; on every screen
// each control the pupil sees lies inside the window, the layout centred.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <optional>
#include <string>

#include "fake_platform.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"
#include "school_screens.h"
#include "test_application.h"

namespace {

// Brismar maximized on a screen, with a saturated solution open (its salt,
// the solubility table, the temperature bar) and the stopwatch shown.
struct OnScreen {
    FakePlatform port;
    Random rnd{2};
    Tulvenes core{port, rnd};
    std::unique_ptr<MainWindow> window;

    explicit OnScreen(const Screen& s) {
        testapp::ensure();
        core.ApplyScreenScale(s.width * 15.0, s.height * 15.0);
        core.world.ApplyCalibration(std::string("100"));
        core.Load();
        window = std::make_unique<MainWindow>(core);
        window->show();
        maximizeOn(*window, s);
        for (const char* m : {"DSTipusC", "DSTemp", "EinesCrono"}) window->menuClicked(m);
    }
    /// A control's rectangle in the window's pixels.
    QRect inWindow(const std::string& name) const {
        return rectInWindow(window.get(), window->widget(name));
    }
};

}  // namespace

TEST(Screens, TheThreeLaidOutScreensKeepTheirFactorAndEveryPlace) {
    for (const Screen& s : {kScreens[0], kScreens[1], kScreens[2]}) {
        SCOPED_TRACE(named(s));
        OnScreen o(s);
        EXPECT_EQ(o.core.world.ScaleFactor, s.factor);
        // Every top-level control exactly where its twips put it, under the
        // menu bar: the layout is not moved on these screens.
        const int top = o.window->menuBar()->height();
        for (const char* name : {"Caja", "frSolubilitat", "VScrollTemp", "txtTemp", "lblTempMax",
                                 "lblTempMin", "lblPropietats", "picCrono"}) {
            const Control& c = o.core.ctl(name);
            const QRect r = o.inWindow(name);
            EXPECT_EQ(r.topLeft(), QPoint(twipsToPx(c.left), top + twipsToPx(c.top))) << name;
            if (!c.autoSize) {
                EXPECT_EQ(r.size(), QSize(twipsToPx(c.width), twipsToPx(c.height))) << name;
            }
        }
    }
}

TEST(Screens, EveryControlLiesInsideTheWindowAndTheLayoutIsCentred) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(named(s));
        OnScreen o(s);
        EXPECT_EQ(o.core.world.ScaleFactor, s.factor);
        // Inside the window's own area under its menu bar, which lies inside
        // the screen.
        const int bar = o.window->menuBar()->height();
        const QRect screen(0, bar, o.window->width(), o.window->height() - bar);
        int shown = 0;
        for (const Control& c : o.core.controls.all()) {
            QWidget* w = o.window->widget(c.name);
            if (!w || !w->isVisibleTo(o.window.get()) || c.kind == ControlKind::Shape) continue;
            ++shown;
            EXPECT_TRUE(screen.contains(o.inWindow(c.name))) << c.name;
        }
        EXPECT_GE(shown, 20);  // the salt's controls and the stopwatch's are among them
        // The scaled layout of 1024 x 768 pixels lies in the middle of the
        // window: as much room on its left as on its right.
        const double room = s.width - 1024 * s.factor;
        EXPECT_NEAR(o.inWindow("Caja").left(), twipsToPx(o.core.ctl("Caja").left) + room / 2, 1);
    }
}
