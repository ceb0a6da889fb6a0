#pragma once
// The launcher's first window: it measures the screen and opens the
// calibration window.
#include "launcher/window.h"

class Velkano;

class ControlPantalla : public LauncherWindow {
  public:
    explicit ControlPantalla(Velkano& app);

    /// The controls, in the order they are created.
    enum class Ctl { Label1, Label2 };
    using LauncherWindow::ctl;
    using LauncherWindow::fitLabel;
    Control& ctl(Ctl id) { return controlAt(static_cast<std::size_t>(id)); }
    void fitLabel(Ctl id) { fitLabel(ctl(id)); }

    TimerState Timer1{1, true};

    /// Load: maximizes the window.
    void Form_Load() override;
    /// The one tick: ScreenScale on the window's outer size, then the
    /// calibration window.
    void Timer1_Timer();

  private:
    Velkano& app_;
};
