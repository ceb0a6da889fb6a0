// The main window for a pupil without a mouse and for a screen reader: Tab
// reaches the controls in reading order, the temperature bar and the
// stopwatch work from the keyboard, every control has a Catalan name and the
// access keys show.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "fake_platform.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"
#include "shown_window.h"
#include "test_application.h"

namespace {

class AccessTest : public ShownMainWindowTest {
  protected:
    /// A key pressed and let go, where the keyboard's focus is.
    void press(Qt::Key key) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(to, &down);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : to,
                                &up);
    }
    /// The name of the widget the focus is on.
    std::string focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string("(none)");
    }
    QString name(const char* control) const {
        return QAccessible::queryAccessibleInterface(window->widget(control))
            ->text(QAccessible::Name);
    }
    QString description(const char* control) const {
        return QAccessible::queryAccessibleInterface(window->widget(control))
            ->text(QAccessible::Description);
    }
};

TEST_F(AccessTest, TabReachesTheTemperatureBarAndTheKeysMoveItTheWayItIsDrawn) {
    window->menuClicked("DSTipusC");
    window->menuClicked("DSTemp");
    ASSERT_TRUE(window->widget("VScrollTemp")->isVisible());

    // Reading order: the boxes of the frame row by row, then the bar
    // (the temperature's own box is read-only and disabled).
    std::vector<std::string> seen;
    for (int k = 0; k < 7; ++k) {
        press(Qt::Key_Tab);
        seen.push_back(focused());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"txtAg", "txtAmol", "txtBg", "txtBmol", "txtCg",
                                              "txtCmol", "VScrollTemp"}));
    ASSERT_EQ(focused(), "VScrollTemp");
    auto* bar = static_cast<QScrollBar*>(window->widget("VScrollTemp"));

    // Up goes up the bar, towards 70 at its top; Home and End go to its ends.
    struct Step {
        Qt::Key key;
        int temperature;
    };
    for (const Step& s :
         {Step{Qt::Key_Up, 21}, Step{Qt::Key_Up, 22}, Step{Qt::Key_PageUp, 23},
          Step{Qt::Key_Down, 22}, Step{Qt::Key_PageDown, 21}, Step{Qt::Key_Home, 70},
          Step{Qt::Key_Down, 69}, Step{Qt::Key_End, 20}, Step{Qt::Key_Down, 20}}) {
        press(s.key);
        EXPECT_EQ(core.world.solution.temperature, s.temperature) << s.key;
        EXPECT_EQ(core.ctl("txtTemp").text, std::to_string(s.temperature));
    }
    press(Qt::Key_Home);
    EXPECT_EQ(bar->sliderPosition(), bar->minimum());  // the thumb at the top
    EXPECT_EQ(static_cast<QLineEdit*>(window->widget("txtCg"))->text().toStdString(),
              World::GramsText(World::SolubilityOf(3, 70).grams));
}

TEST_F(AccessTest, TheSolubilityBoxesTakeTheFocusButNoTyping) {
    window->menuClicked("DSTipusB");
    for (const char* name : {"txtAg", "txtAmol", "txtBg", "txtBmol", "txtCg", "txtCmol"}) {
        SCOPED_TRACE(name);
        auto* box = static_cast<QLineEdit*>(window->widget(name));
        EXPECT_TRUE(box->isReadOnly());
        const QString shown = box->text();
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "9999");
        EXPECT_EQ(box->text(), shown);
        EXPECT_EQ(core.ctl(name).text, shown.toStdString());
    }
}

TEST_F(AccessTest, TheFocusedBarShowsItsFocus) {
    window->menuClicked("DSTipusA");
    window->menuClicked("DSTemp");
    QWidget* bar = window->widget("VScrollTemp");
    const QImage before = bar->grab().toImage();
    bar->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(bar->hasFocus());
    const QImage focused = bar->grab().toImage();
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    EXPECT_EQ(QColor(focused.pixel(1, bar->height() / 2)), highlight);
    EXPECT_NE(QColor(before.pixel(1, bar->height() / 2)), highlight);
}

TEST_F(AccessTest, TheStopwatchButtonsTakeTheFocusAndAnswerSpaceAndEnter) {
    window->menuClicked("DSTipusA");  // "Eines" is enabled now
    window->menuClicked("EinesCrono");
    QWidget* startStop = window->widget("cmdIniciCrono");
    ASSERT_TRUE(startStop->isVisible());
    for (int k = 0; k < 12 && focused() != "cmdIniciCrono"; ++k) press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "cmdIniciCrono");
    press(Qt::Key_Space);
    EXPECT_TRUE(core.Crono.enabled);
    press(Qt::Key_Return);
    EXPECT_FALSE(core.Crono.enabled);
    press(Qt::Key_Enter);
    EXPECT_TRUE(core.Crono.enabled);

    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "cmdTancarCrono");
    press(Qt::Key_Space);
    EXPECT_FALSE(core.ctl("picCrono").visible);
    EXPECT_FALSE(core.Crono.enabled);
}

TEST_F(AccessTest, EveryControlHasACatalanNameThatFollowsTheSaltAndTheTemperature) {
    window->menuClicked("DSTipusB");
    window->menuClicked("DSTemp");
    core.SetScrollTemp(25);
    window->syncAll();
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"txtAg", "Solubilitat del sulfat de coure(II) en grams per litre d'aigua a 25 °C"},
        {"txtAmol", "Solubilitat del sulfat de coure(II) en mols per litre d'aigua a 25 °C"},
        {"txtBg", "Solubilitat del clorur de sodi en grams per litre d'aigua a 25 °C"},
        {"txtBmol", "Solubilitat del clorur de sodi en mols per litre d'aigua a 25 °C"},
        {"txtCg", "Solubilitat del nitrat de potassi en grams per litre d'aigua a 25 °C"},
        {"txtCmol", "Solubilitat del nitrat de potassi en mols per litre d'aigua a 25 °C"},
        {"VScrollTemp", "Temperatura"},
        {"txtTemp", "Temperatura"},
        {"cmdIniciCrono", "Engegar o aturar el cronòmetre"},
        {"cmdTancarCrono", "Tancar el cronòmetre"},
        {"picCrono", "Cronòmetre"},
        {"Caja", "Recipient de l'experiment"},
    };
    for (const auto& c : cases) EXPECT_EQ(name(c.control), QString::fromUtf8(c.name)) << c.control;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->caja())->role(), QAccessible::Graphic);

    // The bar tells its own value, not the mirrored one the widget holds.
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(window->widget("VScrollTemp"))->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 25);
    EXPECT_EQ(value->minimumValue().toInt(), 20);
    EXPECT_EQ(value->maximumValue().toInt(), 70);
    value->setCurrentValue(30);  // a screen reader may set it too
    EXPECT_EQ(core.world.solution.temperature, 30);
    EXPECT_EQ(
        name("txtCg"),
        QString::fromUtf8("Solubilitat del nitrat de potassi en grams per litre d'aigua a 30 °C"));

    // The number labels are read as their number, with what it counts beside.
    EXPECT_EQ(description("lblSegons"), QString::fromUtf8("Segons del cronòmetre"));
}

TEST_F(AccessTest, CajasDescriptionSaysWhatThePictureShows) {
    EXPECT_EQ(description("Caja"), QString::fromUtf8("Vas amb líquid, sense cap sòlid."));

    window->menuClicked("DSTipusC");
    EXPECT_EQ(description("Caja"),
              QString::fromUtf8("Dissolució saturada del nitrat de potassi a 20 °C. Cristalls "
                                "afegits: 0 de %1. Partícules dissoltes: 0.")
                  .arg(core.world.solution.max));
    window->menuClicked("DSAfegir");
    EXPECT_TRUE(description("Caja").contains(QString::fromUtf8("Cristalls afegits: 1 de")));
    EXPECT_TRUE(description("Caja").contains(QString::fromUtf8("l'últim cau cap al líquid")));

    window->menuClicked("AccionsInici");
    EXPECT_EQ(description("Caja"), QString::fromUtf8("Vas amb líquid, sense cap sòlid."));

    window->menuClicked("MesclaESolid12");
    window->menuClicked("MesclaS2Sol");
    EXPECT_EQ(description("Caja"),
              QString::fromUtf8("Mescla. Sòlid 1, insoluble: a la safata. Sòlid 2, soluble: a la "
                                "safata."));
    core.world.Solid2.dissolving = true;
    core.world.Solid2.dissolved = 12;
    window->syncAll();
    EXPECT_TRUE(description("Caja").endsWith(
        QString::fromUtf8("Sòlid 2, soluble: al fons del vas, 12 partícules dissoltes de %1.")
            .arg(core.world.NumCrystal)));
}

TEST_F(AccessTest, TheRunningAnimationDoesNotRewriteCajasDescriptionEveryTick) {
    window->menuClicked("DSTipusA");
    const QString before = description("Caja");
    core.world.solution.crystal.dissolved = 5;  // as the release steps of the ticks would
    window->animationTick();
    window->animationTick();
    EXPECT_EQ(description("Caja"), before);  // not within the second
    window->menuClicked("AccionsMarcar");    // any other event brings it up to date
    EXPECT_TRUE(description("Caja").endsWith(QString::fromUtf8("Partícules dissoltes: 5.")));
}

TEST_F(AccessTest, TheAccessKeyOfAjudaIsUnderlinedBelowTheTailOfTheJ) {
    QMenuBar* bar = window->menuBar();
    QAction* ajuda = window->action("mnuAjuda");
    ASSERT_EQ(ajuda->text(), "A&juda");  // the caption is unchanged
    const QRect item = bar->actionGeometry(ajuda);
    const QImage img = bar->grab(item).toImage();
    const QFontMetrics fm(bar->font());
    const QColor back = img.pixelColor(1, 1);
    auto ink = [&](int x, int y) {
        const QColor c = img.pixelColor(x, y);
        return std::abs(c.lightness() - back.lightness()) > 80;
    };
    // The lowest row with ink is the underline: a run as wide as the "j".
    int lowest = -1;
    for (int y = img.height() - 1; y >= 0 && lowest < 0; --y)
        for (int x = 0; x < img.width(); ++x)
            if (ink(x, y)) lowest = y;
    ASSERT_GE(lowest, 0);
    int run = 0, best = 0;
    for (int x = 0; x < img.width(); ++x) {
        run = ink(x, lowest) ? run + 1 : 0;
        best = std::max(best, run);
    }
    EXPECT_GE(best, fm.horizontalAdvance(QChar('j')) - 1);
    // Air between it and the rest of the caption, the tail of the "j" included.
    bool gap = true;
    for (int x = 0; x < img.width(); ++x) gap = gap && !ink(x, lowest - 1);
    EXPECT_TRUE(gap);
}

}  // namespace
