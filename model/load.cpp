// The experiment as the program starts it: the particle count from the
// calibration file, the vessel's geometry for the screen, the particle sizes
// and counts, and the empty vessel with nothing chosen.
#include <cmath>
#include <optional>

#include "common/calibrationfile.h"
#include "common/numbers.h"
#include "model/world.h"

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
    particles.reset();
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
    solution.max = num::CInt(num::Round0(NumBudget / double(kDSCrystalSize)));
    if (solution.max > 10) solution.max = 10;

    // The vessel, nothing chosen.
    solution.type = 0;
    ResetMixture();
    ResetSaturated();
    Soluble1 = kInsoluble;
    Soluble2 = kInsoluble;
    SetTemperature(20);
}
