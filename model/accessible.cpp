// What a screen reader is told about the main window's controls: a name for
// each control whose caption does not say what it is, and for Caja a
// description of what the picture shows now.
#include <string>

#include "common/i18n.h"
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
    // Whole sentences for each salt and unit, so that a translation can put
    // the salt's name and the temperature where its language wants them.
    static const char* const kNames[3][2] = {
        {N_("Solubilitat del sulfat de coure(II) en grams per litre d'aigua a %s °C"),
         N_("Solubilitat del sulfat de coure(II) en mols per litre d'aigua a %s °C")},
        {N_("Solubilitat del clorur de sodi en grams per litre d'aigua a %s °C"),
         N_("Solubilitat del clorur de sodi en mols per litre d'aigua a %s °C")},
        {N_("Solubilitat del nitrat de potassi en grams per litre d'aigua a %s °C"),
         N_("Solubilitat del nitrat de potassi en mols per litre d'aigua a %s °C")},
    };
    const std::string at = std::to_string(world.solution.temperature);
    for (int16_t salt = 1; salt <= 3; ++salt)
        for (int unit = 0; unit < 2; ++unit)
            ctl(kSolubilityBoxes[salt - 1][unit]).accessibleName =
                i18n::format(i18n::tr(kNames[salt - 1][unit]), {at});
}

std::string Tulvenes::CajaDescription() const {
    using i18n::format;
    using i18n::tr;
    // Slot 0's circle is always there; the experiments' circles come and go
    // with their crystals.
    if (world.scene.circles.stacking().size() <= 1) return tr(texts::kAccEmpty);

    if (world.Chosen == Experiment::Saturated) {
        static const char* const kSolution[3] = {
            N_("Dissolució saturada del sulfat de coure(II) a %s °C."),
            N_("Dissolució saturada del clorur de sodi a %s °C."),
            N_("Dissolució saturada del nitrat de potassi a %s °C."),
        };
        const int16_t type = world.solution.type;
        std::string d = format(tr(kSolution[type >= 1 && type <= 3 ? type - 1 : 0]),
                               {std::to_string(world.solution.temperature)});
        const char* crystals =
            world.solution.crystal.falling
                ? tr("Cristalls afegits: %1$s de %2$s; l'últim cau cap al líquid. Partícules "
                     "dissoltes: %3$s.")
            : world.solution.crystal.dissolving
                ? tr("Cristalls afegits: %1$s de %2$s; l'últim es dissol al fons. Partícules "
                     "dissoltes: %3$s.")
                : tr("Cristalls afegits: %1$s de %2$s. Partícules dissoltes: %3$s.");
        return d + " " +
               format(crystals,
                      {std::to_string(world.solution.added), std::to_string(world.solution.max),
                       count(world.solution.crystal.dissolved)});
    }

    std::string d = tr(texts::kAccMixture);
    auto solid = [&](int n, const Crystal& c, int16_t soluble) {
        const std::string number = std::to_string(n);
        const bool s = soluble == kSoluble;
        d += ' ';
        if (c.falling) {
            d += format(s ? tr("Sòlid %s, soluble: cau cap al líquid.")
                          : tr("Sòlid %s, insoluble: cau cap al líquid."),
                        {number});
        } else if ((c.dissolving || c.dissolved > 0) && s) {
            d += format(tr("Sòlid %1$s, soluble: al fons del vas, %2$s partícules dissoltes de "
                           "%3$s."),
                        {number, count(c.dissolved), count(world.NumCrystal)});
        } else if (c.dissolving || c.dissolved > 0) {
            d += format(tr("Sòlid %s, insoluble: al fons del vas."), {number});
        } else {
            d += format(
                s ? tr("Sòlid %s, soluble: a la safata.") : tr("Sòlid %s, insoluble: a la safata."),
                {number});
        }
    };
    if (world.MixType == 1 || world.MixType == 3) solid(1, world.Solid1, world.Soluble1);
    if (world.MixType == 2 || world.MixType == 3) solid(2, world.Solid2, world.Soluble2);
    if (world.StirState == kStirring) d += std::string(" ") + tr("La mescla s'està agitant.");
    if (world.StirState == kStirEnded) d += std::string(" ") + tr("La mescla s'ha agitat.");
    return d;
}
