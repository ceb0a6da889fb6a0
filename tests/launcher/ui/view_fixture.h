#pragma once
// The launcher with its windows on an offscreen display, and its way from the
// start past the calibration to the menu window.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "fake_platform.h"
#include "launcher/ui/view.h"
#include "launcher/velkano.h"
#include "test_application.h"

/// Runs the start-up tick, through the windows, on a screen of the given size.
inline void startOn(Velkano& app, LauncherView& view, float widthTwips, float heightTwips) {
    app.controlPantalla.outerWidth = widthTwips;
    app.controlPantalla.outerHeight = heightTwips;
    view.dispatch(app.controlPantalla, FormEvent::Timer, "Timer1");
}

/// Runs the calibration to its end, through the windows, as a slow machine
/// would (a tenth of a second a tick); returns the menu window.
inline FrmMenu& calibrateToMenu(Velkano& app, LauncherView& view, FakePlatform& port) {
    while (app.optimBoles.tmrRelloOptim.enabled) {
        port.sinceStart += 0.1;
        view.dispatch(app.optimBoles, FormEvent::Timer, "tmrRelloOptim");
    }
    return app.frmMenu;
}

/// The launcher started on a fake port of type `Port`, its windows made.
template <class Port = FakePlatform>
class LauncherViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testapp::ensure();
        view = std::make_unique<LauncherView>(*app);
        app->Start();
        view->syncAll();
    }
    void TearDown() override {
        view.reset();
        QApplication::restoreOverrideCursor();
    }

    Port port;
    std::unique_ptr<Velkano> app = std::make_unique<Velkano>(port);
    std::unique_ptr<LauncherView> view;
};
