#include "launcher/calibration.h"

#include "common/calibrationfile.h"
#include "common/numbers.h"
#include "launcher/texts.h"
#include "launcher/velkano.h"

using num::F;

namespace {
constexpr Rgb kBack = rgb(192, 255, 255);
}

OptimBoles::OptimBoles(Velkano& app)
    : LauncherWindow("Optim_Boles"),
      gas(GasKind::Calibration, Cercle, app.rnd, app.port),
      app_(app) {
    caption = launcher_texts::kDravelo;
    back = kBack;
    fore = rgb(128, 128, 0);
    controlBox = false;
    movable = false;
    fontBold = true;
    timers["tmrRelloOptim"] = &tmrRelloOptim;
    for (int i = 1; i < kGasShapes; ++i) Cercle.create(i);

    Control caja;
    caja.name = "Caja";
    caja.kind = ControlKind::PictureBox;
    caja.back = kBack;
    caja.hasBack = true;
    controls.add(caja);
    pointers["Caja"] = Pointer::Cross;

    Control optim;
    optim.name = "lblOptim";
    optim.kind = ControlKind::Label;
    optim.autoSize = true;
    optim.fontSize = 12;
    optim.bold = true;
    optim.fore = rgb(0, 0, 192);
    optim.back = kBack;
    optim.hasBack = true;
    controls.add(optim);

    // The marks are filled squares in an ordinary font, one whose square is
    // narrow enough for all 36 marks to stay on a 1024-pixel screen.
    Control punts = optim;
    punts.name = "lblPunts";
    punts.font = "Arial";
    punts.fontSize = 18;
    punts.fore = rgb(0, 0, 255);
    controls.add(punts);
    on(FormEvent::Timer, "tmrRelloOptim", [this] { tmrRelloOptim_Timer(); });
    checkControlOrder({"Caja", "lblOptim", "lblPunts"});
    setBox(ctl(Ctl::Caja), {&Cercle, nullptr});
    checkHandlers();
}

void OptimBoles::Form_Load() {
    maximized = true;
    TimeBudget = F(num::Val(launcher_texts::kTimeBudget));
    gas.Configure(1, 50);
    Control& caja = ctl(Ctl::Caja);
    caja.left = 360;
    caja.top = 768;
    caja.width = caja.height = gasConfig(GasKind::Calibration).cajaSize;
    tmrRelloOptim.interval = 50;
    gas.NumParticles = 50;
    gas.NumShapes = kGasShapes;
    gas.PlaceParticles();
    PeriodStart = F(app_.port.elapsed());
    TickCount = 0;
    Control& optim = ctl(Ctl::lblOptim);
    optim.left = 2000;
    optim.top = 400;
    optim.text = i18n::tr(launcher_texts::kOptimitzant);
    fitLabel(Ctl::lblOptim);
    Control& punts = ctl(Ctl::lblPunts);
    punts.left = F(double(optim.left) + optim.width);
    punts.top = F(double(optim.top) - 20);
    punts.text = launcher_texts::kPunt;
    fitLabel(Ctl::lblPunts);
}

void OptimBoles::tmrRelloOptim_Timer() {
    if (TickCount == 10) {
        const float now = F(app_.port.elapsed());
        const float elapsed = F(double(now) - PeriodStart);
        if (F(double(TimeBudget) * 10) >= elapsed && gas.NumParticles <= 390) {
            ctl(Ctl::lblPunts).text += launcher_texts::kPunt;
            fitLabel(Ctl::lblPunts);
            gas.NumParticles = static_cast<int16_t>(gas.NumParticles + 10);
            gas.PlaceParticles();
            PeriodStart = F(app_.port.elapsed());
            TickCount = 0;
        } else {
            CalibratedCount = gas.NumParticles;
            // A file that cannot be written leaves the model program to its
            // defaults; nothing is shown here.
            app_.port.writeCalibration(CalibrationFile::text(TimeBudget, CalibratedCount));
            tmrRelloOptim.enabled = false;
            app_.Show(app_.frmMenu);
            visible = false;
        }
    }
    gas.StepGas();
    TickCount = static_cast<int16_t>(TickCount + 1);
}
