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

void World::Layout() {
    BoxHeight = 10000;
    VesselTopY = 2000;
    VesselWidth = 6000;
    HeadSpace = 2000;
    LiquidHeight = 4000;
    Crystal1X = 2000;
    Crystal2X = 4000;
    CrystalStartY = 1500;
    CrystalZ = 3000;
}

void World::ScaleLayout() {
    const double f = ScaleFactor;
    auto scale = [f](float& v) { v = num::F(v * f); };
    scale(DiamRef);
    scale(MarginUnit);
    scale(BoxHeight);
    VesselTopY = num::F(2000 * f);
    VesselWidth = num::F(6000 * f);
    HeadSpace = num::F(2000 * f);
    LiquidHeight = num::F(4000 * f);
    scale(Crystal1X);
    scale(Crystal2X);
    scale(CrystalStartY);
    scale(CrystalZ);
}

void World::Load() {
    // Neither the first circle shows.
    ShowParticle(0, false);

    // The drawing objects.
    Vessel = CCilindro();
    Liquid = CCilindro();
    Base = CBase();

    // Colours.
    BackR = 255;
    BackG = 255;
    BackB = 200;
    LiquidR = 225;
    LiquidG = 255;
    LiquidB = 200;
    SurfaceR = 170;
    SurfaceG = 255;
    SurfaceB = 185;

    // The vessel's geometry for this screen.
    TempFactor = 1;
    InitDefaults();
    Layout();
    if (Rescale) ScaleLayout();

    // Particle sizes and counts.
    DiamSet = DiamRef;
    Diam = DiamRef;
    StepFactor = 1;
    EdgeCubed = static_cast<int16_t>(Edge * Edge * Edge);
    DSMax = num::CInt(num::Round0(NumBudget / double(kDSCrystalSize)));
    if (DSMax > 10) DSMax = 10;

    // The vessel, nothing chosen.
    DSType = 0;
    ResetMixture();
    ResetSaturated();
    Soluble1 = kInsoluble;
    Soluble2 = kInsoluble;
    SetTemperature(20);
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
