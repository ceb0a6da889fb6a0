#pragma once
// The calibration window: it runs the hidden calibration gas with a growing
// number of particles for as long as ten ticks fit in the time budget, and
// leaves the count it reached in the calibration file.
#include <cstdint>

#include "common/shapearray.h"
#include "launcher/gasbox.h"
#include "launcher/window.h"

class Velkano;

class OptimBoles : public LauncherWindow {
  public:
    explicit OptimBoles(Velkano& app);

    /// The controls, in the order they are created.
    enum class Ctl { Caja, lblOptim, lblPunts };
    using LauncherWindow::ctl;
    using LauncherWindow::fitLabel;
    Control& ctl(Ctl id) { return controlAt(static_cast<std::size_t>(id)); }
    void fitLabel(Ctl id) { fitLabel(ctl(id)); }

    float TimeBudget = 0;         ///< seconds allowed per tick
    int16_t TickCount = 0;        ///< ticks since the period began
    float PeriodStart = 0;        ///< monotonic clock when the period began
    int16_t CalibratedCount = 0;  ///< the count written to the file

    TimerState tmrRelloOptim{50, true};
    ShapeArray Cercle{kGasShapes};
    GasBox gas;

    void Form_Load() override;
    void tmrRelloOptim_Timer();

  private:
    Velkano& app_;
};
