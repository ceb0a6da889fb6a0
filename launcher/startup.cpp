#include "launcher/startup.h"

#include "common/screenscale.h"
#include "launcher/texts.h"
#include "launcher/velkano.h"

ControlPantalla::ControlPantalla(Velkano& app) : LauncherWindow("ControlPantalla"), app_(app) {
    back = rgb(192, 192, 255);
    controlBox = false;
    timers["Timer1"] = &Timer1;
    for (auto [n, text] :
         {std::pair{"Label1", launcher_texts::kLabel1}, {"Label2", launcher_texts::kLabel2}}) {
        Control c;
        c.name = n;
        c.kind = ControlKind::Label;
        c.text = i18n::tr(text);
        c.visible = false;
        c.fontSize = 13.5f;
        c.italic = true;
        c.fore = rgb(0, 0, 192);
        c.back = rgb(192, 192, 255);
        c.hasBack = true;
        c.autoSize = true;
        controls.add(c);
    }
    ctl(Ctl::Label1).left = 1200;
    ctl(Ctl::Label1).top = 1200;
    ctl(Ctl::Label2).left = 1200;
    ctl(Ctl::Label2).top = 2400;
    on(FormEvent::Timer, "Timer1", [this] { Timer1_Timer(); });
    checkControlOrder({"Label1", "Label2"});
    checkHandlers();
}

void ControlPantalla::Form_Load() {
    maximized = true;
    fitLabel(Ctl::Label1);
    fitLabel(Ctl::Label2);
}

void ControlPantalla::Timer1_Timer() {
    app_.ScaleFactor = 1;
    ctl(Ctl::Label1).visible = false;
    ctl(Ctl::Label2).visible = false;
    app_.Rescale = 0;
    const ScreenScaleResult r = ScreenScale(outerWidth, outerHeight);
    if (r.Rescale) {
        app_.ScaleFactor = r.ScaleFactor;
        app_.Rescale = -1;
    }
    Timer1.enabled = false;
    if (app_.port.calibrationKept()) {
        // A count this machine keeps from an earlier run is used as it
        // stands: no measuring, straight to the menu.
        app_.optimBoles.tmrRelloOptim.enabled = false;
        app_.Show(app_.frmMenu);
    } else {
        app_.Show(app_.optimBoles);
    }
    visible = false;
    closed = true;
}
