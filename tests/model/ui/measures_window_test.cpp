// The measurements window offscreen: opened from "Finestra" by the keyboard,
// beside Caja, its readings brought up to date by its own timer, and left
// open, empty, by a reset.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "fake_platform.h"
#include "model/texts.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"
#include "model/ui/measureswindow.h"
#include "shown_window.h"
#include "test_application.h"

namespace {

class MeasuresWindowTest : public ShownMainWindowTest {
  protected:
    QString text(const char* control) const {
        auto* l = qobject_cast<QLabel*>(window->measuresWindow()->widget(control));
        return l ? l->text() : QString("(none)");
    }
    QString accessible(const char* control, QAccessible::Text t = QAccessible::Name) const {
        return QAccessible::queryAccessibleInterface(window->measuresWindow()->widget(control))
            ->text(t);
    }
};

TEST_F(MeasuresWindowTest, OpensByKeyboardBesideCajaAndReadsTheSolution) {
    EXPECT_FALSE(window->action("FinMesures")->isEnabled());
    window->menuClicked("DSTipusA");
    ASSERT_TRUE(window->action("FinMesures")->isEnabled());
    EXPECT_EQ(window->action("FinMesures")->text().toStdString(), texts::kFinMesures);

    openMeasuresByKeyboard();
    MeasuresWindow* m = window->measuresWindow();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), "Mesures");
    EXPECT_EQ(m->parentWidget(), window.get());  // owned by the main window
    EXPECT_EQ(m->windowType(), Qt::Tool);        // and kept above it
    const QRect caja(window->caja()->mapToGlobal(QPoint(0, 0)), window->caja()->size());
    EXPECT_FALSE(m->frameGeometry().intersects(caja)) << m->frameGeometry().x();

    EXPECT_EQ(text("lblSal"), "Sulfat de coure(II) pentahidratat");
    EXPECT_EQ(text("lblTemp"), "20 °C");
    EXPECT_EQ(text("lblGrams"), "320");
    EXPECT_EQ(text("lblMol"), "1.3");
    EXPECT_EQ(text("lblEstat"), "No saturada");
    EXPECT_EQ(accessible("lblGrams"), "Solubilitat (g per litre d'aigua): 320");
    EXPECT_TRUE(m->graph()->isVisible());
    EXPECT_EQ(accessible("picGrafica"), "Gràfica de solubilitat");
    EXPECT_TRUE(accessible("picGrafica", QAccessible::Description).contains(" 320 g"));

    // A crystal falls and dissolves: the readings wait for the window's own
    // timer, not for the ticks.
    window->menuClicked("DSAfegir");
    for (int i = 0;
         i < 400 && (core.world.solution.crystal.falling || core.world.solution.crystal.dissolving);
         ++i)
        window->animationTick();
    ASSERT_EQ(core.world.solution.crystal.dissolved, 12);
    EXPECT_EQ(text("lblDissoltes"), "0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("lblDissoltes") == "12"; }, 2000));
    EXPECT_EQ(text("lblNoDissoltes"), "15");
    EXPECT_EQ(text("lblAfegits"), "1 de " + QString::number(core.world.solution.max));
    EXPECT_EQ(text("lblEstat"), "Saturada");
    EXPECT_EQ(text("lblMassa"), "320");
    EXPECT_EQ(accessible("lblEstat"), "Estat: Saturada");
    EXPECT_TRUE(accessible("picGrafica", QAccessible::Description).contains("saturada."));
    EXPECT_GE(m->graphRepaints(), 1);

    // The graph's picture: white inside, the curves drawn.
    const QImage shot = m->graph()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixel(shot.width() - 3, shot.height() / 2) & 0xffffffu, 0xffffffu);

    // A reset leaves the window open with nothing to read.
    window->menuClicked("AccionsInici");
    EXPECT_FALSE(window->action("FinMesures")->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m->widget("lblBuit")->isVisible(); }, 2000));
    EXPECT_EQ(window->measuresWindow(), m);
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(m->widget("lblEstat")->isVisible());
    // The log stays for saving until the pupil clears it.
    EXPECT_TRUE(m->widget("cmdDesaMesures")->isEnabled());
    static_cast<QPushButton*>(m->widget("cmdEsborraMesures"))->click();
    EXPECT_FALSE(m->widget("cmdDesaMesures")->isEnabled());
}

TEST_F(MeasuresWindowTest, ClosedItOpensAgainAndAMixtureShowsItsTable) {
    window->menuClicked("MesclaESolid1");
    window->menuClicked("FinMesures");
    MeasuresWindow* m = window->measuresWindow();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(text("lblSolid1"), "Sòlid 1 (insoluble)");
    EXPECT_EQ(text("lblCristalls1"), QString::number(core.world.NumCrystal));
    EXPECT_EQ(text("lblMoviment1"), "0");
    EXPECT_FALSE(m->graph()->isVisible());
    EXPECT_FALSE(m->widget("cmdDesaGrafica")->isEnabled());
    // ... and looks it: its caption is the toolkit's grey, not the form's colour.
    const QPalette& pal = m->widget("cmdDesaGrafica")->palette();
    EXPECT_NE(pal.color(QPalette::Disabled, QPalette::ButtonText),
              pal.color(QPalette::Active, QPalette::ButtonText));
    // The pupil moves it; closed and opened again, it comes back there.
    const QPoint moved = m->pos() + QPoint(-40, 30);
    m->move(moved);
    QApplication::processEvents();
    const QRect left = m->geometry();
    m->close();
    QApplication::processEvents();
    EXPECT_EQ(window->measuresWindow(), nullptr);
    EXPECT_FALSE(core.measures.open);
    window->menuClicked("FinMesures");
    ASSERT_NE(window->measuresWindow(), nullptr);
    EXPECT_TRUE(window->measuresWindow()->isVisible());
    EXPECT_EQ(window->measuresWindow()->geometry(), left);
}

}  // namespace
