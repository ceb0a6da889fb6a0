#pragma once
// The launcher as a whole: its program-wide variables and its three windows,
// in the order the user meets them (screen detection, calibration, menu).
#include <cstdint>
#include <functional>
#include <vector>

#include "common/platform.h"
#include "common/random.h"
#include "launcher/calibration.h"
#include "launcher/menu.h"
#include "launcher/startup.h"

class Velkano {
  public:
    explicit Velkano(Platform& port);

    Platform& port;
    Random rnd;

    // Program-wide variables of the start-up window, read by the menu window.
    float ScaleFactor = 1;
    int16_t Rescale = 0;  ///< true = -1

    ControlPantalla controlPantalla;
    OptimBoles optimBoles;
    FrmMenu frmMenu;

    /// The application-wide pointer; Default until something sets it.
    Pointer appPointer = Pointer::Default;
    void SetAppPointer(Pointer p);
    /// Called at once when the application-wide pointer changes (the view
    /// shows the hourglass while a program is being started).
    std::function<void(Pointer)> onPointerChanged;

    /// Program start: ControlPantalla is loaded and shown.
    void Start();
    /// Shows a window, running its load the first time.
    void Show(LauncherWindow& w);

    std::vector<LauncherWindow*> windows() { return {&controlPantalla, &optimBoles, &frmMenu}; }
};
