// The main window offscreen: menus and controls built from the core, a click
// reaching the core, Caja painted; the start-up window; the single instance.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <optional>

#include "common/calibrationfile.h"
#include "fake_platform.h"
#include "model/tulvenes.h"
#include "model/ui/helpwindow.h"
#include "model/ui/mainwindow.h"
#include "model/ui/singleinstance.h"
#include "model/ui/startupwindow.h"
#include "rgb_only.h"
#include "shown_window.h"
#include "test_application.h"

namespace {

void ensureApp() { testapp::ensure(); }

class WindowTest : public ShownMainWindowTest {
  protected:
    QImage cajaImage() { return window->caja()->grab().toImage(); }
};

}  // namespace

TEST_F(WindowTest, MenusBuiltWithCaptionsShortcutsAndStates) {
    const QList<QAction*> bar = window->menuBar()->actions();
    const char* captions[] = {
        "&Arxiu",    "A&ccions", "&Eines", "&Mescla i dissolució", "&Dissolucions saturades",
        "&Finestra", "A&juda"};
    ASSERT_EQ(bar.size(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(bar[i]->text(), QString::fromUtf8(captions[i]));
    EXPECT_EQ(bar[0]->menu()->actions().size(), 3);
    EXPECT_EQ(bar[6]->menu(), nullptr);  // "Ajuda" is a command of its own

    EXPECT_EQ(window->action("EinesDiamAfAu")->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(window->action("EinesDiamAfDi")->shortcut(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(window->action("ArxiuInformExem")->text(), "Exemple");
    EXPECT_EQ(window->action("DSTipus")->text(),
              QString::fromUtf8("Escollir sòlid de solubilitat semblant a "));

    // "&Eines" is disabled after the load, and so are its shortcuts.
    EXPECT_FALSE(window->action("mnuEines")->isEnabled());
    EXPECT_FALSE(window->action("EinesDiamAfAu")->isEnabled());
    EXPECT_FALSE(window->action("AccionsAgitar")->isEnabled());
    EXPECT_TRUE(window->action("AccionsInici")->isEnabled());
    EXPECT_TRUE(window->action("MesclaS1Insol")->isChecked());
    EXPECT_FALSE(window->action("MesclaS1Sol")->isChecked());

    core.menu("mnuEines").enabled = true;
    window->syncAll();
    EXPECT_TRUE(window->action("EinesDiamAfAu")->isEnabled());
}

TEST_F(WindowTest, AClickReachesTheCoreAndTheWindowFollows) {
    window->action("AccionsMarcar")->trigger();
    EXPECT_TRUE(core.world.MarkMode);
    EXPECT_TRUE(window->action("AccionsMarcar")->isChecked());

    window->action("AccionsCongelar")->trigger();
    EXPECT_FALSE(core.tmrRellotge.enabled);
    EXPECT_FALSE(window->animationTimer().isActive());
    EXPECT_EQ(window->action("AccionsCongelar")->text().toStdString(), core.kCaptionUnfreeze);
    window->action("AccionsCongelar")->trigger();
    EXPECT_TRUE(window->animationTimer().isActive());
    EXPECT_EQ(window->animationTimer().interval(), 20);

    // The saturated solution shows its panel, scroll bar and texts.
    window->action("DSTipusA")->trigger();
    EXPECT_EQ(window->widget("frSolubilitat")->isVisible(), core.ctl("frSolubilitat").visible);
    EXPECT_EQ(static_cast<QLabel*>(window->widget("lblDSTipus"))->text().toStdString(),
              core.ctl("lblDSTipus").text);
}

TEST_F(WindowTest, MenuShortcutsComeBeforeATextBoxWithTheFocus) {
    QWidget* box = window->widget("txtAg");
    auto overrideTaken = [&](Qt::Key key) {
        QKeyEvent e(QEvent::ShortcutOverride, key, Qt::ControlModifier);
        e.ignore();
        QCoreApplication::sendEvent(box, &e);
        return e.isAccepted();
    };
    // While "&Eines" is disabled the box keeps its own Ctrl+A.
    EXPECT_TRUE(overrideTaken(Qt::Key_A));
    core.menu("mnuEines").enabled = true;
    window->syncAll();
    EXPECT_FALSE(overrideTaken(Qt::Key_A));
    EXPECT_FALSE(overrideTaken(Qt::Key_D));
    EXPECT_TRUE(overrideTaken(Qt::Key_C));  // copy stays the box's
}

TEST_F(WindowTest, ControlsPlacedFromTwips) {
    for (const char* name : {"lblPropietats", "Caja", "VScrollTemp", "frSolubilitat", "lblA"}) {
        const Control& c = core.ctl(name);
        const QRect g = window->widget(name)->geometry();
        EXPECT_EQ(g.x(), twipsToPx(c.left)) << name;
        EXPECT_EQ(g.y(), twipsToPx(c.top)) << name;
        EXPECT_EQ(g.width(), twipsToPx(c.width)) << name;
        EXPECT_EQ(g.height(), twipsToPx(c.height)) << name;
    }
    EXPECT_EQ(window->widget("lblA")->parentWidget(), window->widget("frSolubilitat"));
    EXPECT_EQ(window->widget("lblDSTipus")->parentWidget(), window->widget("Caja"));
    EXPECT_EQ(twipsToPx(7300), 487);
    EXPECT_EQ(twipsToPx(22.5), 2);  // ties to even
    EXPECT_EQ(twipsToPx(37.5), 2);
    EXPECT_FALSE(window->widget("picCrono")->isVisible());
    EXPECT_TRUE(window->widget("lblPropietats")->isVisible());
    EXPECT_EQ(static_cast<QGroupBox*>(window->widget("frSolubilitat"))->title(), "Solubilitat:");

    // A label with a single-line border, and one without.
    core.ctl("lblTempMax").border = true;
    window->syncAll();
    EXPECT_EQ(static_cast<QLabel*>(window->widget("lblTempMax"))->frameShape(), QFrame::Box);
    EXPECT_EQ(static_cast<QLabel*>(window->widget("lblTempMin"))->frameShape(), QFrame::NoFrame);
}

TEST(SaltLabel, TheSaltsNameWrapsInsideCajaOnlyWhenItMust) {
    // At each screen factor every salt's name shows whole inside Caja, below
    // the vessel, starting at its laid-out place and as wide as laid out or
    // wider only into the room at its right: one line where that fits inside
    // Caja, else wrapped at Caja's edge.
    ensureApp();
    for (double width : {15360.0, 12000.0, 19200.0}) {
        FakePlatform port;
        Random rnd{4};
        Tulvenes core{port, rnd};
        core.ApplyScreenScale(width);
        core.world.ApplyCalibration(std::nullopt);
        core.Load();
        MainWindow window(core);
        window.show();
        for (const char* salt : {"DSTipusA", "DSTipusB", "DSTipusC"}) {
            window.menuClicked(salt);
            const Control& c = core.ctl("lblDSTipus");
            auto* label = static_cast<QLabel*>(window.widget("lblDSTipus"));
            const std::string at =
                std::string(salt) + " at " + std::to_string(core.world.ScaleFactor);
            ASSERT_EQ(label->text().toStdString(), c.text) << at;
            ASSERT_FALSE(c.text.empty()) << at;
            const QRect g = label->geometry();
            EXPECT_EQ(g.topLeft(), QPoint(twipsToPx(c.left), twipsToPx(c.top))) << at;
            EXPECT_GE(g.width(), twipsToPx(c.width)) << at;
            EXPECT_TRUE(window.caja()->rect().contains(g)) << at;
            // Tall enough for its wrapped lines, and every word fits the width.
            EXPECT_GE(g.height(), label->heightForWidth(g.width())) << at;
            const QFontMetrics fm(label->font());
            for (const QString& word : label->text().split(' '))
                EXPECT_LE(fm.horizontalAdvance(word), g.width()) << at;
            const int oneLine = label->heightForWidth(1 << 20);
            const int room = window.caja()->width() - g.left();
            if (label->heightForWidth(room) <= oneLine) {
                EXPECT_EQ(g.height(), oneLine) << at;
            } else {
                EXPECT_EQ(g.right(), window.caja()->width() - 1) << at;
            }
            window.menuClicked("AccionsInici");
        }
    }
}

TEST_F(WindowTest, ABringToFrontCommandRestoresTheMinimizedWindowOnce) {
    window->showMinimized();
    ASSERT_TRUE(window->windowState() & Qt::WindowMinimized);
    core.post({FormCommand::BringToFront, ""});
    window->runCommands();
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(core.pendingCommands().empty());
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgramEvenWithTheHelpOpen) {
    window->menuClicked("mnuAjuda");
    ASSERT_NE(currentHelpWindow(), nullptr);
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    // Without the fix the help window keeps the loop running: give up then.
    QTimer::singleShot(3000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(currentHelpWindow(), nullptr);
    EXPECT_FALSE(core.help.open);
}

TEST_F(WindowTest, ScrollBarReadsSeventyAtTheTop) {
    auto* bar = static_cast<QScrollBar*>(window->widget("VScrollTemp"));
    EXPECT_EQ(bar->minimum(), 20);
    EXPECT_EQ(bar->maximum(), 70);
    EXPECT_EQ(bar->value(), bar->maximum());  // 20 is at the bottom
    // The top arrow raises the temperature: one step up from the bottom.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(core.ctl("VScrollTemp").value, 21);
    bar->setValue(bar->minimum());  // dragged to the top
    EXPECT_EQ(core.ctl("VScrollTemp").value, 70);
    EXPECT_EQ(core.world.solution.temperature, 70);
    // A change by the program moves the bar.
    core.SetScrollTemp(45);
    window->syncAll();
    EXPECT_EQ(bar->value(), 45);
    core.SetScrollTemp(60);
    window->syncAll();
    EXPECT_EQ(bar->value(), 30);
    // A move the core never saw is undone by the next sync.
    {
        const QSignalBlocker quiet(bar);
        bar->setValue(50);
    }
    window->syncAll();
    EXPECT_EQ(bar->value(), 30);
}

TEST_F(WindowTest, CajaPaintsThePictureThenTheCircles) {
    QImage img = cajaImage();
    ASSERT_EQ(img.width(), core.world.scene.picture.image().width());
    EXPECT_EQ(rgbOnly(img.pixel(243, 433)), rgbOnly(qRgb(225, 255, 200)));  // liquid
    EXPECT_EQ(rgbOnly(img.pixel(243, 233)), rgbOnly(qRgb(255, 255, 200)));  // empty part

    // A circle over the liquid; the window repaints when shapes change.
    const int repaints = window->cajaRepaints();
    Shape& s = core.world.scene.circles[0];
    s.left = 3000;
    s.top = 6000;
    s.width = s.height = 300;
    s.fill = qRgb(255, 0, 0);
    s.border = qRgb(0, 0, 0);
    s.visible = true;
    window->syncAll();
    EXPECT_GT(window->cajaRepaints(), repaints);
    img = cajaImage();
    EXPECT_EQ(rgbOnly(img.pixel(210, 410)), rgbOnly(qRgb(255, 0, 0)));
    // Nothing changed: no repaint.
    const int now = window->cajaRepaints();
    window->syncAll();
    EXPECT_EQ(window->cajaRepaints(), now);
}

// While a mixture dissolves, each repaint copies only what changed straight
// into the window's pixels, and those always show the composed picture.
TEST_F(WindowTest, TheWindowsPixelsFollowTheComposedPictureTickByTick) {
    for (const char* item : {"MesclaESolid12", "MesclaS1Sol", "MesclaS2Sol", "MesclaDSolid"})
        window->action(item)->trigger();
    // The ticks are the test's own: the window's timer would add others
    // between a repaint and the look at the window's pixels.
    window->animationTimer().stop();
    QApplication::processEvents();
    CajaBox* caja = window->caja();
    const QPoint at = caja->mapTo(window.get(), QPoint(0, 0));
    // What the window shows where Caja is: its own pixels, not a new paint.
    auto shown = [&] {
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), caja->width(), caja->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const int before = caja->frame().directCopies();
    for (int tick = 0; tick < 60; ++tick) {
        core.tmrRellotge_Timer();
        window->syncAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QApplication::processEvents();
        if (tick % 10 != 9) continue;
        ASSERT_EQ(shown(), caja->frame().frame()) << tick;
    }
    EXPECT_GT(caja->frame().directCopies(), before + 50);

    // Ticks the window did not show in time (hidden, or busy): the paint
    // after them copies the whole region again.
    const int direct = caja->frame().directCopies();
    for (int tick = 0; tick < 3; ++tick) {
        core.tmrRellotge_Timer();
        window->syncAll();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QApplication::processEvents();
    EXPECT_EQ(caja->frame().directCopies(), direct);
    EXPECT_EQ(shown(), caja->frame().frame());
}

TEST_F(WindowTest, MouseDownOnCajaGoesToTheCoreInTwips) {
    // Marking mode on, a crystal on the tray: clicking a particle marks it.
    window->action("MesclaESolid1")->trigger();
    window->action("AccionsMarcar")->trigger();
    ASSERT_TRUE(core.world.scene.circles.exists(0));
    const float x = core.world.particles.ScrLeft[0] + core.world.Diam1 / 2,
                y = core.world.particles.ScrTop[0] + core.world.Diam1 / 2;
    const QRgb before = core.world.scene.circles[0].fill;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x / 15.0, y / 15.0),
                      window->caja()->mapToGlobal(QPointF(x / 15.0, y / 15.0)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->caja(), &press);
    EXPECT_NE(core.world.scene.circles[0].fill, before);
}

TEST(StartupWindow, TickReadsTheCalibrationAndLoads) {
    ensureApp();
    FakePlatform port;
    port.calibration = CalibrationFile::text(0.07f, 100);
    Random rnd{1};
    Tulvenes core(port, rnd);
    bool shown = false;
    auto* startup = new ControlPantalla(core, [&] { shown = true; });
    startup->setAttribute(Qt::WA_DeleteOnClose);
    startup->show();
    QElapsedTimer t;
    t.start();
    while (!shown && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(shown);
    EXPECT_EQ(core.world.Edge, 5);
    EXPECT_EQ(core.world.NumBudget, 200);
    EXPECT_EQ(core.world.solution.max, 7);
    EXPECT_TRUE(core.maximized);
    EXPECT_EQ(core.tmrRellotge.interval, 20);
}

TEST(SingleInstanceRule, ALaterInstanceHandsOverAndAStaleSocketDoesNotBlock) {
    ensureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("instance");

    // A socket left behind by a crashed instance: bound, never unlinked.
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray path = name.toLocal8Bit();
        ASSERT_LT(size_t(path.size()), sizeof addr.sun_path);
        std::memcpy(addr.sun_path, path.constData(), path.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
        ASSERT_TRUE(QFile::exists(name));
    }

    SingleInstance first(name);
    int forward = 0;
    first.onComeForward = [&] { ++forward; };
    EXPECT_FALSE(first.handOverToRunning(200));
    EXPECT_TRUE(first.listening());

    // A later instance, in the same thread here: the request waits in the
    // socket until the first one's event loop reads it.
    bool handedOver = false;
    QTimer::singleShot(0, [&] {
        SingleInstance second(name);
        handedOver = second.handOverToRunning(200);
    });
    QElapsedTimer t;
    t.start();
    while ((forward == 0 || !handedOver) && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(forward, 1);
}
