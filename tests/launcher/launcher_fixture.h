#pragma once
// Shared pieces of the launcher's tests: a private runtime folder for the
// calibration file, and the whole launcher on a fake port.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "common/calibrationfile.h"
#include "fake_platform.h"
#include "launcher/velkano.h"

/// Points the per-user runtime folder at a fresh temporary folder while alive.
class RuntimeDir {
  public:
    RuntimeDir() : had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        old_ = qgetenv("XDG_RUNTIME_DIR");
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
    }
    ~RuntimeDir() {
        if (had_)
            qputenv("XDG_RUNTIME_DIR", old_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    bool had_;
    QByteArray old_;
};

inline QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The launcher on a fake port, with the calibration file in its own folder.
class LauncherTest : public ::testing::Test {
  protected:
    RuntimeDir runtime;
    FakePlatform port;
    std::unique_ptr<Velkano> app = std::make_unique<Velkano>(port);

    /// Runs the start-up tick for a window `widthTwips` wide; the calibration
    /// window is then loaded and measuring.
    void startAt(float widthTwips) {
        app->Start();
        app->controlPantalla.outerWidth = widthTwips;
        app->controlPantalla.outerHeight = widthTwips * 0.75f;  // a 4:3 screen
        app->controlPantalla.Timer1_Timer();
    }

    /// Runs the calibration to its end; each tick of `n` particles takes
    /// `tick(n)` seconds on the monotonic clock. Returns the ticks run.
    template <class Tick>
    int calibrate(Tick tick, int limit = 2000) {
        OptimBoles& o = app->optimBoles;
        int ticks = 0;
        while (o.tmrRelloOptim.enabled && ticks < limit) {
            port.sinceStart += tick(o.gas.NumParticles);
            o.tmrRelloOptim_Timer();
            ++ticks;
        }
        return ticks;
    }
};
