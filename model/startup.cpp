// From the start of the program to the main window idle on screen: the
// calibration read, the load of the main window, the fixed layout of its
// controls (as designed in design.cpp) and its scaling to the screen.
#include <cmath>
#include <optional>

#include "common/calibrationfile.h"
#include "common/numbers.h"
#include "common/screenscale.h"
#include "model/texts.h"
#include "model/tulvenes.h"

void Tulvenes::Start(const StartScreen& screen) {
    ApplyScreenScale(screen.widthTwips, screen.heightTwips);
    world.scene.picture.setPixelRatio(screen.pixelRatio);
    world.ReadCalibration();
    Load();
}

void Tulvenes::ApplyScreenScale(double windowWidthTwips, double windowHeightTwips) {
    const ScreenScaleResult r = ScreenScale(windowWidthTwips, windowHeightTwips);
    world.ScaleFactor = r.ScaleFactor;
    world.Rescale = r.Rescale;
}

void Tulvenes::LayoutControls() {
    windowFontSize = 12;

    const Rgb back = rgb(world.BackR, world.BackG, world.BackB);
    const Rgb window = rgb(220, 255, 255);
    struct Row {
        ControlId id;
        float left, top, height, width, fontSize;  // fontSize 0: unchanged
        bool setBack;
        Rgb back;
    };
    const Row rows[] = {
        {ControlId::frSolubilitat, 9000, 1000, 2655, 5775, 13, false, 0},
        {ControlId::lblPropietats, 10450, 7000, 3400, 4630, 13, true, window},
        {ControlId::lblDSTipus, 5500, 9400, 495, 1335, 12, true, back},
        {ControlId::lblTemp, 11000, 4960, 240, 210, 10, true, window},
        {ControlId::lblTempMax, 10320, 3960, 495, 1335, 10, true, window},
        {ControlId::lblTempMin, 10320, 6120, 495, 1335, 10, true, window},
        {ControlId::picCrono, 11900, 4500, 1500, 3000, 0, false, 0},
        {ControlId::txtTemp, 10440, 4920, 315, 500, 10, false, 0},
        {ControlId::VScrollTemp, 9840, 3960, 2655, 375, 0, false, 0},
    };

    Control& caja = ctl(ControlId::Caja);
    caja.left = 1000;
    caja.top = 200;
    caja.back = back;
    caja.hasBack = true;

    for (const Row& r : rows) {
        Control& c = ctl(r.id);
        c.left = r.left;
        c.top = r.top;
        c.height = r.height;
        c.width = r.width;
        if (r.fontSize > 0) c.fontSize = r.fontSize;
        if (r.setBack) {
            c.back = r.back;
            c.hasBack = true;
        }
    }
}

void Tulvenes::ScaleControls() {
    const double f = world.ScaleFactor;
    auto scale = [f](float& v) { v = num::F(v * f); };

    scale(windowFontSize);
    Control& caja = ctl(ControlId::Caja);
    scale(caja.left);
    scale(caja.top);

    // Controls that scale their place, size and font, and those whose font
    // stays.
    using enum ControlId;
    static const ControlId withFont[] = {
        frSolubilitat, lblPropietats, lblDSTipus, lblA,       lblB,           lblC,
        lblg,          lblmol,        lblTemp,    lblTempMax, lblTempMin,     lblMinuts,
        lblSegons,     lblCent,       lblMinSeg,  lblTempus,  cmdTancarCrono, txtAg,
        txtAmol,       txtBg,         txtBmol,    txtCg,      txtCmol,        txtTemp,
    };
    static const ControlId withoutFont[] = {picCrono, cmdIniciCrono, VScrollTemp};

    auto place = [&](Control& c) {
        scale(c.left);
        scale(c.top);
        scale(c.height);
        scale(c.width);
    };
    for (ControlId id : withFont) {
        Control& c = ctl(id);
        place(c);
        scale(c.fontSize);
    }
    for (ControlId id : withoutFont) place(ctl(id));
}

void Tulvenes::Load() {
    // 2. Neither the face shape shows (nor the first circle: the World's).
    ctl(ControlId::shpCara).visible = false;

    // 3, 6-10. The experiment: its drawing objects, colours, geometry for
    // this screen, particle sizes and counts, and the vessel.
    world.Load();

    // 4. The theory texts.
    TextIntro = texts::kTextIntro;
    TextMixtures = texts::kTextMixtures;
    TextSaturated = texts::kTextSaturated;

    // 5. Maximized; Caja's picture persists by construction.
    maximized = true;

    // 6-7. The window's colour and its layout for this screen.
    back = rgb(220, 255, 255);
    LayoutControls();
    if (world.Rescale) ScaleControls();

    // 9-10.
    ctl(ControlId::Caja).visible = true;
    tmrRellotge.interval = 20;

    // 11. Nothing is chosen yet, so nothing of the saturated solution or
    // the stopwatch shows and the tools wait.
    ShowWhatHappened();
}
