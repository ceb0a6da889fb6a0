// What the pupil may choose next, shown from the World: which menus and items
// are enabled or checked, the freeze item's caption, whether the animation and
// the stopwatch run, and the controls that come and go with the experiment.
// The handlers change only the World; this runs after every one of them.
#include "model/texts.h"
#include "model/tulvenes.h"

void Tulvenes::ShowChoices() {
    using enum MenuId;
    const bool mixture = Chosen == Experiment::Mixture;
    const bool saturated = Chosen == Experiment::Saturated;
    // Once the first crystal of salt is in, the temperature (and with it the
    // limit) stays.
    const bool saltAdded = DSAdded > 0;

    // Choosing one experiment closes the other's menu until a reset.
    menu(mnuMD).enabled = !saturated;
    menu(mnuDSaturades).enabled = !mixture;

    menu(AccionsCongelar).caption = Frozen == Freeze::Frozen   ? kCaptionUnfreeze
                                    : Frozen == Freeze::Thawed ? kCaptionFreeze
                                                               : texts::kAccionsCongelar;
    tmrRellotge.enabled = Frozen != Freeze::Frozen;
    menu(AccionsMarcar).checked = MarkMode;
    menu(AccionsAgitar).enabled = StirAllowed;

    // The tools tune the crystals while they still wait on the tray.
    menu(mnuEines).enabled = (mixture && !MixAdded) || (saturated && !saltAdded);
    menu(EinesPsolid).enabled = !saturated;
    menu(EinesPsolidA).enabled = EdgeUpAllowed;
    menu(EinesPsolidA).checked = EdgeStep > 0;
    menu(EinesPsolidD).enabled = EdgeDownAllowed;
    menu(EinesPsolidD).checked = EdgeStep < 0;
    menu(EinesDiamAfAu).enabled = DiamUpAllowed;
    menu(EinesDiamAfDi).enabled = DiamDownAllowed;

    menu(MesclaESolid).enabled = !mixture;
    menu(MesclaSolubilitat).enabled = mixture;
    menu(MesclaS1).enabled = !MixAdded;
    menu(MesclaS2).enabled = !MixAdded;
    menu(MesclaS1Sol).checked = Soluble1 == kSoluble;
    menu(MesclaS1Insol).checked = Soluble1 == kInsoluble;
    menu(MesclaS2Sol).checked = Soluble2 == kSoluble;
    menu(MesclaS2Insol).checked = Soluble2 == kInsoluble;
    menu(MesclaDSolid).enabled = mixture && !MixAdded;

    menu(DSTipus).enabled = !saturated;
    menu(DSTemp).enabled = TempAllowed;
    menu(DSAfegir).enabled = DSAddAllowed;

    // The measurements have something to show while an experiment is chosen.
    menu(FinMesures).enabled = Chosen != Experiment::None;

    ctl(ControlId::lblDSTipus).text = saturated ? SaltName(DSType) : "";
    ctl(ControlId::lblPropietats).text = mixture     ? TextMixtures
                                         : saturated ? TextSaturated
                                                     : TextIntro;
    ctl(ControlId::frSolubilitat).visible = saturated;
    for (ControlId id : kTemperatureControls) ctl(id).visible = TempShown;
    ctl(ControlId::VScrollTemp).enabled = !saltAdded;
    ctl(ControlId::picCrono).visible = stopwatch.shown;
    Crono.enabled = stopwatch.running;
    // Caja is as large as the scene's picture.
    Control& caja = ctl(ControlId::Caja);
    caja.width = BoxWidth;
    caja.height = BoxHeight;
}
