// The launcher's windows on an offscreen display: built from the core's
// controls and menus, events reach the core, the boxes are painted.
#include "launcher/ui/view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <stdexcept>

#include "view_fixture.h"

namespace {

class ViewTest : public LauncherViewTest<> {
  protected:
    /// Past the calibration on a slow machine, to the menu window.
    FrmMenu& toMenu() {
        startOn(*app, *view, 15360, 11520);
        return calibrateToMenu(*app, *view, port);
    }
    WindowView& win(LauncherWindow& w) { return view->window(w); }
};

TEST_F(ViewTest, WindowsFollowTheLauncherFromStartToMenu) {
    EXPECT_TRUE(win(app->controlPantalla).isVisible());
    EXPECT_FALSE(win(app->optimBoles).isVisible());
    // The start-up window is empty: its colour only, the labels hidden.
    const QImage blank = win(app->controlPantalla).grab().toImage();
    for (QPoint p : {QPoint(5, 5), QPoint(blank.width() / 2, blank.height() / 2)})
        EXPECT_EQ(QColor(blank.pixel(p)).rgb(), qRgb(192, 192, 255));
    EXPECT_FALSE(win(app->controlPantalla).widgetOf("Label1")->isVisible());
    FrmMenu& m = toMenu();
    EXPECT_FALSE(win(app->controlPantalla).isVisible());
    EXPECT_FALSE(win(app->optimBoles).isVisible());
    WindowView& w = win(m);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Dravelo");
    // No control box: no close, minimize or maximize button.
    EXPECT_TRUE(w.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(ViewTest, TheMenuBarIsBuiltFromTheCore) {
    WindowView& w = win(toMenu());
    QStringList top;
    for (QAction* a : w.menuBar()->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"&Opcions", "Tulvenes sòlid-líquid", "Recomanacions d'ús",
                                "Sobre aquest treball...."}));
    QStringList items;
    // What the desktop shows: measuring again is for a port that keeps its count.
    for (QAction* a : w.actionOf("mnuOpcions")->menu()->actions())
        if (a->isVisible()) items << a->text();
    EXPECT_EQ(items, (QStringList{"Minimitzar", "Sortir", "Idioma"}));
    QStringList languages;
    for (QAction* a : w.actionOf("OpcionsIdioma")->menu()->actions())
        languages << a->text() + (a->isChecked() ? " *" : "");
    EXPECT_EQ(languages, (QStringList{"Català *", "Aranés", "Español", "English"}));
}

TEST_F(ViewTest, AMenuChoiceAndAButtonClickReachTheCore) {
    FrmMenu& m = toMenu();
    WindowView& w = win(m);
    w.actionOf("mnuAutor")->trigger();
    EXPECT_TRUE(m.ctl("picSobre").visible);
    EXPECT_TRUE(w.widgetOf("picSobre")->isVisible());
    EXPECT_TRUE(w.widgetOf("cmdSobre")->isVisible());
    auto* tancar = qobject_cast<QPushButton*>(w.widgetOf("cmdSobre"));
    ASSERT_NE(tancar, nullptr);
    EXPECT_EQ(tancar->text(), "Tancar");
    tancar->click();
    EXPECT_FALSE(m.ctl("picSobre").visible);
    EXPECT_FALSE(w.widgetOf("picSobre")->isVisible());
}

TEST_F(ViewTest, ControlsArePlacedFromTwipsAtFifteenPerPixel) {
    WindowView& w = win(toMenu());
    EXPECT_EQ(w.widgetOf("Caja")->geometry(), QRect(747, 27, 227, 227));
    EXPECT_EQ(w.widgetOf("shpEstats")->geometry(), QRect(107, 133, 5, 133));
    EXPECT_EQ(w.widgetOf("picSobre")->geometry(), QRect(370, 0, 401, 601));
    EXPECT_EQ(w.widgetOf("lblSubtitol")->pos(), QPoint(133, 133));
}

TEST_F(ViewTest, TheGasBoxShowsItsCirclesOnItsBackground) {
    FrmMenu& m = toMenu();
    QWidget* caja = win(m).widgetOf("Caja");
    // One circle alone in the middle of the box, everything else hidden.
    for (int i = 0; i < kGasShapes; ++i) m.Cercle[i].visible = false;
    Shape& s = m.Cercle[5];
    s.visible = true;
    s.left = s.top = 1500;
    s.width = s.height = 400;
    s.fill = s.border = qRgb(75, 175, 99);
    const QImage img = caja->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(113, 113)).rgb(), qRgb(75, 175, 99));
    EXPECT_EQ(QColor(img.pixel(30, 30)).rgb(), qRgb(175, 255, 210));
    EXPECT_EQ(QColor(img.pixel(0, 100)).rgb(), qRgb(0, 0, 0));  // its border
}

TEST_F(ViewTest, HoveringTheTitleDrawsItsBorderAndSetsThePointer) {
    FrmMenu& m = toMenu();
    QWidget* label = win(m).widgetOf("lblSubtitol");
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    EXPECT_TRUE(m.ctl("lblSubtitol").border);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    const QImage img = label->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(0, img.height() / 2)).rgb(), qRgb(0, 0, 255));
    // The window's own surface clears it.
    QWidget* surface = win(m).centralWidget();
    QMouseEvent over(QEvent::MouseMove, QPointF(3, 300), surface->mapToGlobal(QPointF(3, 300)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &over);
    EXPECT_FALSE(m.ctl("lblSubtitol").border);
}

TEST_F(ViewTest, TheMenuWindowShowsTheWaterUnderItsLabels) {
    FrmMenu& m = toMenu();
    const QImage img = win(m).centralWidget()->grab().toImage();
    // A point with nothing on it shows the texture's own pixel.
    EXPECT_EQ(QColor(img.pixel(40, 40)).rgb(), m.Water.pixel(40, 40));
    const QColor c(m.Water.pixel(200, 300));
    EXPECT_GT(c.green(), c.red());  // pale turquoise
    EXPECT_GT(c.blue(), c.red());
}

TEST_F(ViewTest, TimersRunAsTheCoreSays) {
    FrmMenu& m = toMenu();
    EXPECT_TRUE(m.tmrRellotge.enabled);
    view->dispatch(m, FormEvent::Menu, "ModelP");
    EXPECT_FALSE(m.tmrRellotge.enabled);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

TEST_F(ViewTest, MinimitzarMinimizesTheMenuWindowOnce) {
    FrmMenu& m = toMenu();
    WindowView& w = win(m);
    w.actionOf("OpcionsMinim")->trigger();
    EXPECT_TRUE(w.windowState() & Qt::WindowMinimized);
    // The command was carried out and is gone.
    EXPECT_TRUE(m.pendingCommands().empty());
}

TEST_F(ViewTest, ClosingAWindowIsARequestOnlyTheMenuWindowGrants) {
    // The calibration window has no answer to it: it stays, and measures on.
    startOn(*app, *view, 15360, 11520);
    WindowView& measuring = win(app->optimBoles);
    ASSERT_TRUE(measuring.isVisible());
    EXPECT_FALSE(measuring.close());
    EXPECT_TRUE(measuring.isVisible());
    EXPECT_TRUE(app->optimBoles.tmrRelloOptim.enabled);
    FrmMenu& m = calibrateToMenu(*app, *view, port);
    EXPECT_EQ(port.endCalls, 0);
    EXPECT_TRUE(win(m).isVisible());
    // The menu window leaves as "Sortir" does: the calibration goes too.
    EXPECT_TRUE(win(m).close());
    EXPECT_TRUE(m.closed);
    EXPECT_FALSE(m.tmrRellotge.enabled);
    EXPECT_EQ(port.endCalls, 1);
    EXPECT_EQ(port.calibrationDeletes, 1);
}

TEST_F(ViewTest, AHandlersExceptionIsLeftUncaughtAndSoEndsTheProgram) {
    FrmMenu& m = toMenu();
    m.on(FormEvent::Click, "cmdSobre", [] { throw std::runtime_error("a fault"); });
    m.on(FormEvent::Timer, "tmrRellotge", [] { throw std::runtime_error("a fault"); });
    // What a window's widget hands on: nothing between it and the program's
    // start catches it. (Through Qt's own frames, as in the program, it
    // would end this test too.)
    EXPECT_THROW(view->dispatch(m, FormEvent::Click, "cmdSobre"), std::runtime_error);
    EXPECT_THROW(view->dispatch(m, FormEvent::Timer, "tmrRellotge"), std::runtime_error);
    // (The next event runs, were the program still there.)
    m.on(FormEvent::Click, "cmdSobre", [&] { m.ctl("cmdSobre").visible = false; });
    EXPECT_EQ(view->dispatch(m, FormEvent::Click, "cmdSobre"), Dispatched::Ran);
}

/// A port whose failure message, while it is up, lets the mouse cross the gas
/// box, as the message box's own loop could.
struct CrossingPort : FakePlatform {
    std::function<void()> whileBoxShown;
    void messageBox(const std::string& text, const std::string& caption) override {
        FakePlatform::messageBox(text, caption);
        if (whileBoxShown) whileBoxShown();
    }
};

class BusyViewTest : public LauncherViewTest<CrossingPort> {};

TEST_F(BusyViewTest, AnEventWhileAnotherIsHandledIsDropped) {
    startOn(*app, *view, 15360, 11520);
    FrmMenu& m = calibrateToMenu(*app, *view, port);
    WindowView& w = view->window(m);
    QWidget* caja = w.widgetOf("Caja");
    port.startOk = false;
    int crossings = 0;
    port.whileBoxShown = [&] {
        ++crossings;
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), caja->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(caja, &move);
    };
    QWidget* title = w.widgetOf("lblSubtitol");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), title->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                        title->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(title, &press);
    QApplication::sendEvent(title, &release);
    ASSERT_EQ(crossings, 1);
    ASSERT_EQ(port.boxes.size(), 1u);
    // The failed start leaves the gas frozen: the crossing came while the
    // start was still being handled.
    EXPECT_FALSE(m.tmrRellotge.enabled);
    // Once it is over, the mouse over the box sets the gas going again.
    port.whileBoxShown();
    EXPECT_TRUE(m.tmrRellotge.enabled);
}

}  // namespace
