// The model program in another language: the menus, the frame, the help and
// the measurements window come from the Spanish catalogue, the access keys are
// the translations' own, and the Catalan core is left as it was.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "common/i18n.h"
#include "model/texts.h"
#include "model/ui/helpwindow.h"
#include "model/ui/measureswindow.h"
#include "shown_window.h"

namespace {

class SpanishWindowTest : public ShownMainWindowTest {
  protected:
    void SetUp() override {
        i18n::setLanguage("es");
        ShownMainWindowTest::SetUp();
    }
    void TearDown() override { i18n::setLanguage("ca"); }
};

TEST_F(SpanishWindowTest, MenusFrameHelpAndMeasurementsAreSpanish) {
    EXPECT_EQ(window->action("mnuArxiu")->text(), "&Archivo");
    EXPECT_EQ(window->action("FinPre")->text(), QString::fromUtf8("Presentación (en catalán)"));
    window->menuClicked("DSTipusA");
    auto* frame = qobject_cast<QGroupBox*>(window->widget("frSolubilitat"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->title().startsWith("Solubilidad a ")) << frame->title().toStdString();
    // The core keeps its own words: only what is shown is translated.
    EXPECT_EQ(core.menus[0].caption, texts::kMnuArxiu);

    // "Ventana" and "Medidas" by their Spanish access keys.
    ASSERT_NO_FATAL_FAILURE(openMeasuresByKeyboard(Qt::Key_V, Qt::Key_M));
    MeasuresWindow* m = window->measuresWindow();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "Medidas");
    auto* salt = qobject_cast<QLabel*>(m->widget("lblSal"));
    ASSERT_NE(salt, nullptr);
    EXPECT_EQ(salt->text(), "Sulfato de cobre(II) pentahidratado");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(salt)->text(QAccessible::Name),
              "Sal: Sulfato de cobre(II) pentahidratado");

    window->menuClicked("mnuAjuda");
    QWidget* help = currentHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Ayuda");
    auto* text = help->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().startsWith("\nArchivo (Alt -A):\n\n-- Documento de texto"));
}

TEST_F(SpanishWindowTest, ScreenReadersHearCajaAndTheTableInWholeSpanishSentences) {
    const auto text = [this](const char* name, QAccessible::Text t) {
        return QAccessible::queryAccessibleInterface(window->widget(name))->text(t);
    };
    window->menuClicked("DSTipusC");
    EXPECT_EQ(text("Caja", QAccessible::Description),
              QString::fromUtf8("Disolución saturada del nitrato potásico a 20 °C. Cristales "
                                "añadidos: 0 de %1. Partículas disueltas: 0.")
                  .arg(core.world.solution.max));
    EXPECT_EQ(
        text("txtCg", QAccessible::Name),
        QString::fromUtf8("Solubilidad del nitrato potásico en gramos por litro de agua a 20 °C"));
    window->menuClicked("AccionsInici");
    window->menuClicked("MesclaESolid12");
    window->menuClicked("MesclaS2Sol");
    EXPECT_EQ(text("Caja", QAccessible::Description),
              QString::fromUtf8("Mezcla. Sólido 1, insoluble: en la bandeja. Sólido 2, soluble: en "
                                "la bandeja."));
}

}  // namespace
