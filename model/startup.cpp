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

void World::ReadCalibration() {
    const std::optional<std::string> text = port.readCalibration();
    ApplyCalibration(text ? CalibrationFile::secondField(*text) : std::nullopt);
}

void World::ApplyCalibration(const std::optional<std::string>& secondField) {
    Edge = 0;
    // Any failure leaves the values as they stand and goes on to the limits
    // below, which turn them into the defaults.
    try {
        if (secondField) {
            const double v = num::Val(*secondField) * 2.0;
            if (!std::isfinite(v)) throw num::Overflow();
            NumBudget = num::CInt(v);
            const double half = NumBudget / 2.0;
            // The cube root of a negative number is an error here, as it is
            // for the power operator of the original arithmetic.
            if (half >= 0) Edge = num::CInt(num::Round0(std::pow(half, 1.0 / 3.0)));
        }
    } catch (const num::Overflow&) {
    }
    if (Edge < 4) {
        Edge = 4;
        NumBudget = 128;
    }
    if (Edge > 5) {
        Edge = 5;
        NumBudget = 250;
    }
}

void World::InitDefaults() {
    DiamRef = 64;
    MarginUnit = 10;
}

void Tulvenes::LayoutControls() {
    windowFontSize = 12;

    world.BoxHeight = 10000;
    world.VesselTopY = 2000;
    world.VesselWidth = 6000;
    world.HeadSpace = 2000;
    world.LiquidHeight = 4000;
    world.Crystal1X = 2000;
    world.Crystal2X = 4000;
    world.CrystalStartY = 1500;
    world.CrystalZ = 3000;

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
    scale(world.DiamRef);
    scale(world.MarginUnit);
    scale(world.BoxHeight);
    world.VesselTopY = num::F(2000 * f);
    world.VesselWidth = num::F(6000 * f);
    world.HeadSpace = num::F(2000 * f);
    world.LiquidHeight = num::F(4000 * f);

    Control& caja = ctl(ControlId::Caja);
    scale(caja.left);
    scale(caja.top);

    scale(world.Crystal1X);
    scale(world.Crystal2X);
    scale(world.CrystalStartY);
    scale(world.CrystalZ);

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
    // 2. Neither the first circle nor the face shape shows.
    world.scene.circles[0].visible = false;
    ctl(ControlId::shpCara).visible = false;

    // 3. The drawing objects.
    world.Vessel = CCilindro();
    world.Liquid = CCilindro();
    world.Base = CBase();

    // 4. The theory texts.
    TextIntro = texts::kTextIntro;
    TextMixtures = texts::kTextMixtures;
    TextSaturated = texts::kTextSaturated;

    // 5. Maximized; Caja's picture persists by construction.
    maximized = true;

    // 6. Colours.
    world.BackR = 255;
    world.BackG = 255;
    world.BackB = 200;
    windowBack = rgb(220, 255, 255);
    world.LiquidR = 225;
    world.LiquidG = 255;
    world.LiquidB = 200;
    world.SurfaceR = 170;
    world.SurfaceG = 255;
    world.SurfaceB = 185;

    // 7. Layout for this screen.
    world.TempFactor = 1;
    world.InitDefaults();
    LayoutControls();
    if (world.Rescale) ScaleControls();

    // 8. Particle sizes and counts.
    world.DiamSet = world.DiamRef;
    world.Diam = world.DiamRef;
    world.StepFactor = 1;
    world.EdgeCubed = static_cast<int16_t>(world.Edge * world.Edge * world.Edge);
    world.DSMax = num::CInt(num::Round0(world.NumBudget / double(kDSCrystalSize)));
    if (world.DSMax > 10) world.DSMax = 10;

    // 9. The vessel.
    ctl(ControlId::Caja).visible = true;
    world.DSType = 0;
    world.ResetMixture();
    world.ResetSaturated();

    // 10.
    tmrRellotge.interval = 20;
    world.Soluble1 = kInsoluble;
    world.Soluble2 = kInsoluble;

    // 11. Nothing is chosen yet, so nothing of the saturated solution or
    // the stopwatch shows and the tools wait.
    SetScrollTemp(20);
    ShowChoices();
}
