// The toolkit's own texts come in Catalan once its translations are loaded.
#include "common/ui/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "test_application.h"

TEST(Translations, TheToolkitsOwnTextsAreCatalan) {
    testapp::ensure();
    // The words of a text box's context menu and of a message box's button.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
    ASSERT_TRUE(installCatalanToolkitTexts()) << "the Catalan translations are not installed";
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8("&Desfés"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"),
              QString::fromUtf8("Selecciona-ho tot"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QString::fromUtf8("D'acord"));
    // The other tests of this program read the toolkit's own English.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
