// What the window shows of the World after every handler: what its steps
// reported (the tick's interval, the stopwatch's numbers, the solubilities
// for the temperature, the measurements' log), and what the pupil may choose
// next: which menus and items are enabled or checked, the freeze item's
// caption, whether the animation and the stopwatch run, and the controls that
// come and go with the experiment. The handlers change only the World.
#include <string>

#include "common/i18n.h"
#include "common/numbers.h"
#include "model/texts.h"
#include "model/tulvenes.h"

void Tulvenes::ShowChoices() {
    using enum MenuId;
    const bool mixture = world.Chosen == Experiment::Mixture;
    const bool saturated = world.Chosen == Experiment::Saturated;
    // Once the first crystal of salt is in, the temperature (and with it the
    // limit) stays.
    const bool saltAdded = world.solution.added > 0;

    // Choosing one experiment closes the other's menu until a reset.
    menu(mnuMD).enabled = !saturated;
    menu(mnuDSaturades).enabled = !mixture;

    menu(AccionsCongelar).caption = world.Frozen == Freeze::Frozen   ? kCaptionUnfreeze
                                    : world.Frozen == Freeze::Thawed ? kCaptionFreeze
                                                                     : texts::kAccionsCongelar;
    tmrRellotge.enabled = world.Frozen != Freeze::Frozen;
    menu(AccionsMarcar).checked = world.MarkMode;
    menu(AccionsAgitar).enabled = world.StirAllowed;

    // The tools tune the crystals while they still wait on the tray.
    menu(mnuEines).enabled = (mixture && !world.MixAdded) || (saturated && !saltAdded);
    menu(EinesPsolid).enabled = !saturated;
    menu(EinesPsolidA).enabled = world.EdgeUpAllowed;
    menu(EinesPsolidA).checked = world.EdgeStep > 0;
    menu(EinesPsolidD).enabled = world.EdgeDownAllowed;
    menu(EinesPsolidD).checked = world.EdgeStep < 0;
    menu(EinesDiamAfAu).enabled = world.DiamUpAllowed;
    menu(EinesDiamAfDi).enabled = world.DiamDownAllowed;

    menu(MesclaESolid).enabled = !mixture;
    menu(MesclaSolubilitat).enabled = mixture;
    menu(MesclaS1).enabled = !world.MixAdded;
    menu(MesclaS2).enabled = !world.MixAdded;
    menu(MesclaS1Sol).checked = world.Soluble1 == kSoluble;
    menu(MesclaS1Insol).checked = world.Soluble1 == kInsoluble;
    menu(MesclaS2Sol).checked = world.Soluble2 == kSoluble;
    menu(MesclaS2Insol).checked = world.Soluble2 == kInsoluble;
    menu(MesclaDSolid).enabled = mixture && !world.MixAdded;

    menu(DSTipus).enabled = !saturated;
    menu(DSTemp).enabled = world.solution.tempAllowed;
    menu(DSAfegir).enabled = world.solution.addAllowed;
    // The water's items belong to the saturated solution: shown while it is
    // chosen, each until the water reaches its greatest or least amount.
    menu(DSAigua).visible = menu(DSEvaporar).visible = saturated;
    menu(DSAigua).enabled = world.lab.canAddWater();
    menu(DSEvaporar).enabled = world.lab.canEvaporate();

    // The measurements have something to show while an experiment is chosen.
    menu(FinMesures).enabled = world.Chosen != Experiment::None;

    ctl(ControlId::lblDSTipus).text = saturated ? world.SaltName(world.solution.type) : "";
    ctl(ControlId::lblPropietats).text = mixture     ? TextMixtures
                                         : saturated ? TextSaturated
                                                     : TextIntro;
    ctl(ControlId::frSolubilitat).visible = saturated;
    for (ControlId id : kTemperatureControls) ctl(id).visible = world.solution.tempShown;
    // The temperature may change with salt in: the solution follows it.
    ctl(ControlId::VScrollTemp).enabled = true;
    ctl(ControlId::picCrono).visible = world.stopwatch.shown;
    Crono.enabled = world.stopwatch.running;
    // Caja is as large as the scene's picture.
    Control& caja = ctl(ControlId::Caja);
    caja.width = world.BoxWidth;
    caja.height = world.BoxHeight;
}

void Tulvenes::tmrRellotge_Timer() {
    world.Tick();
    ShowWhatHappened();
}

bool Tulvenes::AtRest() const {
    // The mixture's log takes its first reading, and any change, on a tick.
    return world.AtRest() && measureLog.keeps(ReadMixture(world));
}

void Tulvenes::ShowWhatHappened() {
    for (const WorldEvent& e : world.happened) {
        switch (e.kind) {
            case WorldEvent::CrystalLanded:
                if (e.slowTick) tmrRellotge.interval = kSlowTick;
                break;
            case WorldEvent::ReleaseEnded:
                if (!e.saturated)
                    tmrRellotge.interval = kFastTick;
                else  // what this crystal changed goes into the measurements' log
                    measureLog.record(port.elapsed(), ReadSaturated(world));
                break;
            case WorldEvent::ReadingsBegun:
                // The measurements' clock starts with the choice of salt.
                measureLog.begin(port.elapsed());
                break;
            case WorldEvent::ReadingsCleared:
                measureLog.endRun();  // the rows stay until the pupil clears them
                break;
            case WorldEvent::StopwatchZeroed:
                ShowCronoZero();
                break;
            case WorldEvent::HundredthsRead:
                ctl(ControlId::lblCent).text = num::Str(world.stopwatch.hundredths);
                break;
            case WorldEvent::SecondsRead:
                ctl(ControlId::lblSegons).text = num::Str(world.stopwatch.seconds);
                break;
            case WorldEvent::MinutesRead:
                ctl(ControlId::lblMinuts).text = num::Str(world.stopwatch.minutes);
                break;
            case WorldEvent::TemperatureSet:
                ShowSolubilities();
                // A change while a salt is chosen goes into the log.
                if (CurrentExperiment(world) == Experiment::Saturated)
                    measureLog.record(port.elapsed(), ReadSaturated(world));
                break;
        }
    }
    world.happened.clear();
    ShowChoices();
    // A mixture's counts go into its log as they change.
    measureLog.sample(port.elapsed(), ReadMixture(world));
}

void Tulvenes::SetScrollTemp(int value) {
    world.SetTemperature(value);
    ShowWhatHappened();
}

void Tulvenes::ShowSolubilities() {
    ctl(ControlId::VScrollTemp).value = world.solution.temperature;
    ctl(ControlId::txtTemp).text = std::to_string(world.solution.temperature);
    ctl(ControlId::frSolubilitat).text =
        i18n::format(i18n::tr("Solubilitat a %s °C"), {num::StrD(world.solution.temperature)});
    for (int16_t salt = 1; salt <= 3; ++salt) {
        const SaltSolubility s = world.SolubilityOf(salt, world.solution.temperature);
        ctl(kSolubilityBoxes[salt - 1][0]).text = world.GramsText(s.grams);
        ctl(kSolubilityBoxes[salt - 1][1]).text = world.MolText(s.mol);
    }
    NameSolubilityBoxes();
}
