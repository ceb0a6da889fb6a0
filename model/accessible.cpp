// What a screen reader is told about the main window's controls: a name for
// each control whose caption does not say what it is, and for Caja a
// description of what the picture shows now.
#include <string>

#include "model/texts.h"
#include "model/tulvenes.h"

namespace {

std::string count(float n) { return std::to_string(static_cast<long>(n)); }

}  // namespace

void Tulvenes::NameControls() {
    using namespace texts;
    ctl(ControlId::Caja).accessibleName = kAccCaja;
    ctl(ControlId::picCrono).accessibleName = kAccStopwatch;
    ctl(ControlId::cmdIniciCrono).accessibleName = kAccStartStop;
    ctl(ControlId::cmdTancarCrono).accessibleName = kAccCloseStopwatch;
    // The number labels keep their number as the name; what it counts is the
    // description.
    ctl(ControlId::lblMinuts).accessibleDescription = kAccMinutes;
    ctl(ControlId::lblSegons).accessibleDescription = kAccSeconds;
    ctl(ControlId::lblCent).accessibleDescription = kAccHundredths;
    ctl(ControlId::VScrollTemp).accessibleName = kAccTemperature;
    ctl(ControlId::VScrollTemp).accessibleDescription = kAccTemperatureBar;
    ctl(ControlId::txtTemp).accessibleName = kAccTemperature;
    ctl(ControlId::txtTemp).accessibleDescription = kAccTemperatureBox;
    NameSolubilityBoxes();
}

void Tulvenes::NameSolubilityBoxes() {
    using namespace texts;
    const std::string at = std::to_string(world.solution.temperature) + kDegrees;
    for (int16_t salt = 1; salt <= 3; ++salt) {
        const std::string of = std::string(kAccSolubilityOf) + world.OfSaltName(salt);
        ctl(kSolubilityBoxes[salt - 1][0]).accessibleName = of + kAccInGrams + at;
        ctl(kSolubilityBoxes[salt - 1][1]).accessibleName = of + kAccInMoles + at;
    }
}

std::string Tulvenes::CajaDescription() const {
    using namespace texts;
    // Slot 0's circle is always there; the experiments' circles come and go
    // with their crystals.
    if (world.scene.circles.stacking().size() <= 1) return kAccEmpty;

    if (world.Chosen == Experiment::Saturated) {
        std::string d = std::string(kAccSaturated) + world.OfSaltName(world.solution.type) +
                        kAccAt + std::to_string(world.solution.temperature) + kDegrees + "." +
                        kAccCrystalsAdded + std::to_string(world.solution.added) + kAccOf +
                        std::to_string(world.solution.max);
        if (world.solution.crystal.falling)
            d += kAccLastFalling;
        else if (world.solution.crystal.dissolving)
            d += kAccLastDissolving;
        return d + kAccDissolved + count(world.solution.crystal.dissolved) + kAccEnd;
    }

    std::string d = kAccMixture;
    auto solid = [&](int n, const Crystal& c, int16_t soluble) {
        d += kAccSolid + std::to_string(n) + (soluble == kSoluble ? kAccSoluble : kAccInsoluble);
        if (c.falling) {
            d += kAccFalling;
        } else if (c.dissolving || c.dissolved > 0) {
            d += kAccOnBottom;
            if (soluble == kSoluble)
                d += ", " + count(c.dissolved) + kAccDissolvedOf + count(world.NumCrystal);
            d += kAccEnd;
        } else {
            d += kAccOnTray;
        }
    };
    if (world.MixType == 1 || world.MixType == 3) solid(1, world.Solid1, world.Soluble1);
    if (world.MixType == 2 || world.MixType == 3) solid(2, world.Solid2, world.Soluble2);
    if (world.StirState == kStirring) d += kAccStirring;
    if (world.StirState == kStirEnded) d += kAccStirred;
    return d;
}
