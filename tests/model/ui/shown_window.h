#pragma once
// A fresh core, loaded at factor 1, and its main window shown and active: the
// start of the window tests that drive it by keyboard.
#include <gtest/gtest.h>

#include <QApplication>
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

    FakePlatform port;
    Random rnd{9};
    Tulvenes core{port, rnd};
    std::unique_ptr<MainWindow> window;
};
