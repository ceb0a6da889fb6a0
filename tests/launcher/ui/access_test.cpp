// The launcher's windows for a screen reader and under a window manager: the
// information panels carry the text their pictures show, the calibration
// window stays where it was put, and a failed start freezes the gas before
// its message shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <functional>

#include "view_fixture.h"

namespace {

/// The fake port, with a look at the windows while a message box would wait.
struct WaitingPort : FakePlatform {
    std::function<void()> whileBoxShows;
    void messageBox(const std::string& text, const std::string& caption) override {
        if (whileBoxShows) whileBoxShows();
        FakePlatform::messageBox(text, caption);
    }
};

/// Runs the event loop for `ms` milliseconds, as a modal box would.
void spin(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class LauncherAccessTest : public LauncherViewTest<WaitingPort> {
  protected:
    void SetUp() override {
        LauncherViewTest::SetUp();
        app->controlPantalla.outerWidth = 15360;
        view->dispatch(app->controlPantalla, FormEvent::Timer, "Timer1");
    }
    FrmMenu& toMenu() { return calibrateToMenu(*app, *view, port); }
    QString text(QWidget* w, QAccessible::Text t) {
        return QAccessible::queryAccessibleInterface(w)->text(t);
    }
};

TEST_F(LauncherAccessTest, ThePanelsCarryTheTextTheirPicturesShow) {
    WindowView& w = view->window(toMenu());
    const struct {
        const char* panel;
        const char* name;
        const char* words;  // from the middle of the picture's text
    } cases[] = {
        {"picSobre", "Sobre aquest treball", "teoria cineticomolecular"},
        {"picRecom", "Recomanacions d'ús", "Eines → Nombre de partícules → Disminuir"},
    };
    for (const auto& c : cases) {
        QWidget* panel = w.widgetOf(c.panel);
        EXPECT_EQ(text(panel, QAccessible::Name), QString::fromUtf8(c.name)) << c.panel;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->role(), QAccessible::Graphic);
        const QString d = text(panel, QAccessible::Description);
        EXPECT_TRUE(d.contains(QString::fromUtf8(c.words))) << c.panel << d.toStdString();
        EXPECT_FALSE(d.contains('<')) << c.panel;  // text, not markup
    }
    EXPECT_FALSE(text(w.widgetOf("Caja"), QAccessible::Name).isEmpty());
    // The two "Tancar" buttons say which panel they close; the clickable
    // labels say what a click does.
    EXPECT_EQ(text(w.widgetOf("cmdSobre"), QAccessible::Name),
              QString::fromUtf8("Tancar Sobre aquest treball"));
    EXPECT_EQ(text(w.widgetOf("cmdRecom"), QAccessible::Name),
              QString::fromUtf8("Tancar les recomanacions d'ús"));
    EXPECT_EQ(text(w.widgetOf("lblSubtitol"), QAccessible::Name),
              QString::fromUtf8("Tulvenes sòlid-líquid"));
    EXPECT_FALSE(text(w.widgetOf("lblSubtitol"), QAccessible::Description).isEmpty());
    EXPECT_FALSE(text(w.widgetOf("lblFi"), QAccessible::Description).isEmpty());
}

TEST_F(LauncherAccessTest, TheCalibrationWindowCannotBeMoved) {
    WindowView& w = view->window(app->optimBoles);
    ASSERT_TRUE(w.isVisible());
    ASSERT_FALSE(app->optimBoles.movable);
    const QPoint corner = w.screen()->availableGeometry().topLeft();
    spin(50);
    ASSERT_EQ(w.frameGeometry().topLeft(), corner);
    w.move(corner + QPoint(60, 40));  // as a drag of its title bar would
    spin(100);
    EXPECT_EQ(w.frameGeometry().topLeft(), corner);
    w.showNormal();  // un-maximized by the window manager
    spin(100);
    EXPECT_TRUE(w.isMaximized());
}

TEST_F(LauncherAccessTest, AFailedStartFreezesTheGasBeforeItsMessageShows) {
    FrmMenu& m = toMenu();
    port.startOk = false;
    // Let the gas run a little first, so that it is moving.
    spin(200);
    std::vector<float> atBox;
    bool movedWhileBoxShowed = false;
    port.whileBoxShows = [&] {
        for (int i = 0; i < kGasShapes; ++i) atBox.push_back(m.Cercle[i].left);
        spin(300);  // the box waits for the pupil; the timer would tick 6 times
        for (int i = 0; i < kGasShapes; ++i)
            if (m.Cercle[i].left != atBox[i]) movedWhileBoxShowed = true;
    };
    view->window(m).actionOf("ModelP")->trigger();
    ASSERT_EQ(port.boxes.size(), 1u);
    EXPECT_FALSE(movedWhileBoxShowed);
    EXPECT_FALSE(m.tmrRellotge.enabled);
}

}  // namespace
