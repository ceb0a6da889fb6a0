#pragma once
// A fresh core, loaded at factor 1, and its main window shown and active: the
// start of the window tests that drive it by keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <memory>
#include <optional>

#include "fake_platform.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"
#include "test_application.h"

class ShownMainWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testapp::ensure(); }
    void SetUp() override {
        core.ApplyScreenScale(15360);
        core.world.ApplyCalibration(std::nullopt);
        core.Load();
        window = std::make_unique<MainWindow>(core);
        window->resize(1024, 740);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }

    /// The window menu by its access key, then the measurements by theirs
    /// (Catalan's "Finestra" and "Mesures" unless told).
    void openMeasuresByKeyboard(Qt::Key windowKey = Qt::Key_F, Qt::Key measuresKey = Qt::Key_M) {
        QTest::keyClick(window.get(), windowKey, Qt::AltModifier);
        QApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->menuAction(), window->action("mnuFinestra"));
        QTest::keyClick(menu, measuresKey);
        QApplication::processEvents();
    }

    FakePlatform port;
    Random rnd{9};
    Tulvenes core{port, rnd};
    std::unique_ptr<MainWindow> window;
};
