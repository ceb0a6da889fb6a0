#pragma once
// The core of the main window Tulvenes: the experiment it shows (a World it
// owns), the state of its controls as plain data, and the table through which
// each control event reaches a rule of the World or a command of the window.
// No widget in here: a front-end delivers each event through the form's
// dispatch and then syncs its widgets.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/platform.h"
#include "common/random.h"
#include "common/shapearray.h"
#include "model/helpform.h"
#include "model/measures.h"
#include "model/measuresform.h"
#include "model/names.h"
#include "model/salts.h"
#include "model/texts.h"
#include "model/world.h"

/// The screen the program starts on: the outer size of its maximized main
/// window (twips) and the screen's device pixel ratio.
struct StartScreen {
    double widthTwips = 0, heightTwips = 0;
    double pixelRatio = 1;
};

/// The main window: a form that shows the experiment, a World it owns.
class Tulvenes : public Form {
  public:
    Tulvenes(Platform& port, Random& rnd);

    /// The outside, for the documents, the help and the measurements.
    Platform& port;
    /// The experiment: its state, its rules and the scene they fill.
    World world;

    // ---- Window fields, in storage order (the experiment's are the World's) --
    std::string TextIntro, TextMixtures, TextSaturated;
    std::string ClipText;
    std::unique_ptr<WordProcessor> WordApp;
    bool WordSel = false;  ///< the application's selection is in hand

    // ---- Controls as data -------------------------------------------------
    // The caption, background, controls, menus and timers are the Form's.
    float windowFontSize = 8.25f;
    bool maximized = false;
    TimerState tmrRellotge{1, true};
    TimerState Crono{100, false};
    /// The help window, loaded by mnuAjuda.
    HelpForm help;
    /// The readings logged since the salt was chosen, as the World reports
    /// them.
    MeasureLog measureLog;
    /// The measurements window, owned by this one.
    MeasuresForm measures{*this};

    MenuItem& menu(const std::string& name);
    Control& ctl(const std::string& name) { return controls[name]; }
    const Control& ctl(const std::string& name) const { return controls[name]; }
    /// The menu items and controls by their ids, as resolved when built.
    MenuItem& menu(MenuId id) { return *menuOf_[static_cast<std::size_t>(id)]; }
    const MenuItem& menu(MenuId id) const { return *menuOf_[static_cast<std::size_t>(id)]; }
    Control& ctl(ControlId id) { return controls.all()[controlAt_[static_cast<std::size_t>(id)]]; }
    const Control& ctl(ControlId id) const {
        return controls.all()[controlAt_[static_cast<std::size_t>(id)]];
    }

    // ---- Start-up and layout (startup.cpp) --------------------------------
    /// From the start of the program to the main window idle, as every
    /// front-end starts it: the screen rule, Caja's pixels at the screen's
    /// ratio, the calibration file as the port reads it, and the load.
    void Start(const StartScreen& screen);
    /// The screen-size rule applied to the maximized start-up window's outer
    /// size in twips: sets ScaleFactor and Rescale.
    void ApplyScreenScale(double windowWidthTwips, double windowHeightTwips);
    /// The same for a 4:3 screen of this width, the shape of the screens the
    /// layout was made for.
    void ApplyScreenScale(double windowWidthTwips) {
        ApplyScreenScale(windowWidthTwips, windowWidthTwips * 0.75);
    }
    /// The load of the window, from step 2 on (the single-instance rule is the
    /// Qt layer's, before the core exists).
    void Load();
    void LayoutControls();
    void ScaleControls();
    /// The controls and menus as designed, before LayoutControls; their
    /// names resolved.
    void BuildDesign();

    // ---- Animation tick (tick.cpp) -----------------------------------------
    /// The animation's timer: the World's step, then what it reported.
    void tmrRellotge_Timer();
    /// The animation's tick would change nothing, now or at any later tick
    /// until the next event: a front-end may let its timer rest meanwhile.
    bool AtRest() const;
    /// Shows in the menus and the tick's interval what the steps of the
    /// experiment reported since the last time, and forgets it; then what
    /// the pupil may choose next.
    void ShowWhatHappened();
    /// The menus, the freeze item, the timers of the animation and of the
    /// stopwatch, and the controls that come and go, written from the World
    /// alone (choices.cpp).
    void ShowChoices();
    /// Tick intervals: normal, and while a mixture crystal lies releasing.
    static constexpr int kFastTick = 20;
    static constexpr int kSlowTick = 40;

    // ---- Saturated solutions (saturated.cpp) --------------------------------
    /// The temperature's scroll bar changed (or is set as if it had): the
    /// World's temperature, then what it reported.
    void SetScrollTemp(int value);
    /// The bar, the temperature's box, the frame's caption and the solubility
    /// boxes with their names, for the temperature now.
    void ShowSolubilities();

    // ---- Simulation commands (commands.cpp) ---------------------------------
    /// Captions of the freeze item once it has been used.
    static constexpr const char* kCaptionFreeze = texts::kAccionsCongelarRun;
    static constexpr const char* kCaptionUnfreeze = texts::kAccionsDescongelar;

    // ---- Stopwatch (stopwatch.cpp) -------------------------------------------
    /// Adds the stopwatch panel's controls (inside picCrono) to `controls`.
    void CreateStopwatchControls();
    /// The three number labels show the literal "0" (start and close).
    void ShowCronoZero();

    // ---- Documents, reports and help (documents.cpp) -------------------------
    void ArxiuText_Click();
    void ArxiuInformExem_Click();
    void ArxiuInformFitxa_Click();
    void ArxiuSortir_Click();
    void FinPre_Click();
    void FinTeo_Click();
    void FinProp_Click();
    void FinGuia_Click();
    void mnuAjuda_Click();
    /// "Mesures": opens the measurements window, or brings it forward.
    void FinMesures_Click();
    /// The one failure message of the document commands.
    void ShowFailure();
    /// Opens a file of the models folder by the desktop's default action.
    void OpenByDefaultAction(const char* file);
    /// A new word-processor application object into WordApp; false (WordApp
    /// untouched) when none can be created.
    bool CreateWordApp();

    // ---- What screen readers are told (accessible.cpp) ----------------------
    /// Accessible names and descriptions of the controls, as at the start.
    void NameControls();
    /// Each solubility box's name: its salt, its unit and the temperature now.
    void NameSolubilityBoxes();
    /// What Caja shows now: the experiment, its crystals, the particles
    /// dissolved.
    std::string CajaDescription() const;

    // ---- Dispatch (tulvenes.cpp) --------------------------------------------
    /// Registers the handler of every menu item, button and timer.
    void RegisterHandlers();
    /// Finds every MenuId and ControlId in the design; throws
    /// std::logic_error naming the first one it lacks.
    void ResolveNames();

  private:
    std::array<MenuItem*, kMenuIds> menuOf_{};
    std::array<std::size_t, kControlIds> controlAt_{};

  public:
    /// Delivers a click of the menu item with this name (dispatch: nothing
    /// when it or a menu above it is disabled). False for an unknown name.
    bool onMenu(const std::string& name);
    /// Delivers a click of the button with this name (cmdIniciCrono,
    /// cmdTancarCrono). False for an unknown name.
    bool onButton(const std::string& name);
};

/// The current directory with a trailing separator (unchanged at a root).
std::string AppPath(Platform& port);
