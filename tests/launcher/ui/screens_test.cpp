// The menu window on the screens schools have: the water covers all of it,
// the panels and labels follow the factor and stay inside it, centred.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <string>

#include "launcher_fixture.h"
#include "school_screens.h"
#include "test_application.h"
#include "view_fixture.h"

namespace {

class MenuOnScreen : public LauncherTest {
  protected:
    void SetUp() override { testapp::ensure(); }

    /// The launcher past its calibration, its menu window maximized on `s`.
    WindowView& open(const Screen& s) {
        app = std::make_unique<Velkano>(port);
        view = std::make_unique<LauncherView>(*app);
        app->Start();
        view->syncAll();
        startOn(*app, *view, s.width * 15.0f, s.height * 15.0f);
        WindowView& w = view->window(calibrateToMenu(*app, *view, port));
        maximizeOn(w, s);
        return w;
    }
    QRect inWindow(WindowView& w, const std::string& name) {
        return rectInWindow(&w, w.widgetOf(name));
    }
    std::unique_ptr<LauncherView> view;
};

}  // namespace

TEST_F(MenuOnScreen, PanelsAndLabelsFollowTheFactorInsideTheWindow) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(named(s));
        WindowView& w = open(s);
        FrmMenu& m = app->frmMenu;
        EXPECT_EQ(app->ScaleFactor, s.factor);
        const int bar = w.menuBar()->height();
        const QRect screen(0, bar, w.width(), w.height() - bar);
        // Each panel in turn, with its button.
        for (const char* panel : {"mnuAutor", "FinRecom"}) {
            view->dispatch(m, FormEvent::Menu, panel);
            for (const Control& c : m.controls.all()) {
                if (!c.visible) continue;
                EXPECT_TRUE(screen.contains(inWindow(w, c.name))) << c.name << " with " << panel;
            }
        }
        EXPECT_EQ(inWindow(w, "Caja").width(), twipsToPx(3400 * s.factor));
        // The layout centred across the window.
        const double room = s.width - 1024 * s.factor;
        EXPECT_NEAR(inWindow(w, "Caja").left(), twipsToPx(m.ctl("Caja").left) + room / 2, 1);
        // The water reaches the far corner: no bare window colour there.
        const QImage shot = w.centralWidget()->grab().toImage();
        const QColor corner(shot.pixel(shot.width() - 2, shot.height() - 2));
        EXPECT_NE(corner.rgb(), qRgb(192, 192, 255));
        EXPECT_GT(corner.green(), 200);
        view.reset();
    }
}
