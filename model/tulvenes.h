#pragma once
// The core of the main window Tulvenes: its fields, the state of its controls
// as plain data, and one handler per control event. No widget in here: the Qt
// layer forwards each event to a handler and then syncs its widgets.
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

class Tulvenes : public World, public Form {
  public:
    Tulvenes(Platform& port, Random& rnd);

    // ---- Window fields, in storage order (the experiment's are the World's) --
    std::string TextIntro, TextMixtures, TextSaturated;
    std::string ClipText;
    std::unique_ptr<WordProcessor> WordApp;
    bool WordSel = false;  ///< the application's selection is in hand

    // ---- Controls as data -------------------------------------------------
    // The caption, controls, menus and timers are the Form's.
    Rgb windowBack = rgb(255, 255, 255);
    float windowFontSize = 8.25f;
    bool maximized = false;
    TimerState tmrRellotge{1, true};
    TimerState Crono{100, false};
    /// The help window, loaded by mnuAjuda.
    HelpForm help;
    /// The readings logged since the salt was chosen.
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
    /// Calibration step of the start-up window: Edge and NumBudget from the
    /// second field of the calibration file (empty when it could not be read).
    void ApplyCalibration(const std::optional<std::string>& secondField);
    /// The same with the calibration file as the port reads it.
    void ReadCalibration();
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
    void InitDefaults();
    void LayoutControls();
    void ScaleControls();
    /// The controls and menus as designed, before LayoutControls; their
    /// names resolved.
    void BuildDesign();

    // ---- Resets (state.cpp) -------------------------------------------------
    void ResetMixture();
    void ResetSaturated();

    // ---- Vessel (vessel.cpp) ------------------------------------------------
    void DrawVessel();
    void RedrawLiquid();
    /// The liquid column of the vessel, drawn with the colours of the moment.
    void DrawLiquidPiece();

    // ---- Motion (motion.cpp) ------------------------------------------------
    void FillSpeedTable();
    void RandomVelocity(int16_t i);
    void AssignSpeeds(int16_t first, int16_t edge, int16_t count);
    void ShuffleList(int16_t n);
    void ScatterParticles();
    /// Whether a stirring throws about the particles of the mixture's solid
    /// 1 or 2.
    bool StirScatters(int16_t solid) const;
    void MoveParticle(int16_t i, float d);
    void ReflectWall(int16_t i);
    void ToPolar(int16_t i, float d);
    /// x of the vessel axis.
    float AxisX() const;
    /// y of the liquid surface, the highest PosY of a free particle.
    float LiquidTop() const;
    /// The lowest PosY of a free particle of diameter d.
    float LiquidBottom(float d) const;
    /// Oblique projection of slot i onto the picture with divisor q.
    void Project(int16_t i, float q);
    /// The direction cosines from the first angle (degrees) and a uniform
    /// number u that picks the second within its band.
    void SetDirection(float angle1, float u);
    /// Velocity of slot i from speed s and the order p (1..6) of the cosines.
    void SetVelocity(int16_t i, float s, int p);
    /// Random places in the liquid for the slots a..b that have a circle.
    void ScatterRange(int16_t a, int16_t b);

    // ---- Animation tick (tick.cpp) -----------------------------------------
    void tmrRellotge_Timer();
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
    /// Velocity permutation of a group's free particles, then one move each.
    void FreeParticleStep(const int16_t* released, const int16_t* moving, int16_t n, float d);
    /// Slots a..b sink half a diameter toward the bottom line.
    void SedimentStep(int16_t a, int16_t b, float d);

    // ---- Falling and release steps (steps.cpp) ------------------------------
    void Fall1();
    void Dissolve1();
    void Fall2();
    void Dissolve2();
    void FallDS(int16_t n);
    void DissolveDS(int16_t n);
    CrystalKind MixKind(int16_t solid);
    CrystalKind DSKind(int16_t n);
    /// Lowest height of a crystal's bottom row before it counts as landed.
    float FloorLevel() const;
    /// Above it a falling crystal is still in the air.
    float SurfaceLevel() const;
    void FallStep(Crystal& crystal, const CrystalKind& kind);

    // ---- Mixture experiments (mixture.cpp) ----------------------------------
    void CreateMixCrystals();
    void MesclaESolid1_Click();
    void MesclaESolid2_Click();
    void MesclaESolid12_Click();
    void MesclaS1Sol_Click();
    void MesclaS1Insol_Click();
    void MesclaS2Sol_Click();
    void MesclaS2Insol_Click();
    void MesclaDSolid_Click();
    void AccionsAgitar_Click();
    /// The tray under the mixture crystals, in the colours given.
    void DrawMixTray(int16_t r11, int16_t r12, int16_t r13, int16_t r21, int16_t r22, int16_t r23);
    /// "1", "2" or "Tots dos": type 1, 2 or 3.
    void ChooseSolid(int16_t type);
    /// "Soluble" (kSoluble) or "Insoluble" (kInsoluble) for solid 1 or 2.
    void SetSolubility(int16_t solid, int16_t code);

    // ---- Saturated solutions (saturated.cpp) --------------------------------
    void CreateDSCrystals();
    void DSTipusA_Click();
    void DSTipusB_Click();
    void DSTipusC_Click();
    void DSTemp_Click();
    void DSAfegir_Click();
    /// The temperature set on the scroll bar, by the pupil or by the program;
    /// runs the change handler when it changes.
    void SetScrollTemp(int value);
    void VScrollTemp_Change();
    /// The bar, the temperature's box, the frame's caption and the solubility
    /// boxes with their names, for the temperature now.
    void ShowSolubilities();
    /// Solubility of a salt (1 copper sulphate, 2 sodium chloride, 3 potassium
    /// nitrate) at T degrees: grams and moles per litre of water (salts.h).
    static SaltSolubility SolubilityOf(int16_t salt, int T) { return SaltSolubilityAt(salt, T); }
    /// The salt's name as Caja and the measurements show it; "" for no salt.
    static const char* SaltName(int16_t salt);
    /// The salt's caption, as its menu item shows it; "" for no salt.
    static const char* SaltCaption(int16_t salt);
    /// "of the salt" in the screen reader's words ("del sulfat cúpric"); ""
    /// for no salt.
    static const char* OfSaltName(int16_t salt);
    /// The texts of the frame's boxes: whole grams; moles to one decimal.
    static std::string GramsText(double grams);
    static std::string MolText(double mol);
    /// Draws the tray under the waiting crystals (from crystal DSAdded to the
    /// last), or erases it in the background colour.
    void DrawDSTray(bool erase);

    // ---- Simulation commands (commands.cpp) ---------------------------------
    void AccionsInici_Click();
    void AccionsCongelar_Click();
    void AccionsMarcar_Click();
    void Caja_MouseDown(int button, int shift, float x, float y);
    void EinesPsolidA_Click();
    void EinesPsolidD_Click();
    void EinesDiamAfAu_Click();
    void EinesDiamAfDi_Click();
    /// Captions of the freeze item once it has been used.
    static constexpr const char* kCaptionFreeze = texts::kAccionsCongelarRun;
    static constexpr const char* kCaptionUnfreeze = texts::kAccionsDescongelar;
    /// Before a freeze: where free circles overlap, the larger (nearer) one is
    /// stacked in front. No circle moves.
    void RestackFreeCircles();
    /// The pointer (twips in Caja) lies in the closed square of side d at the
    /// drawn top-left corner of slot i.
    bool ParticleHit(int i, float x, float y, float d) const;
    /// ResetMixture, CreateMixCrystals and new velocities for both crystals.
    void RebuildMixture();
    /// One step of the diameter up or down, inside the band around DiamRef.
    void DiamStepUp();
    void DiamStepDown();
    /// A diameter step applied to each experiment the choice leaves open.
    void ApplyDiameter(void (Tulvenes::*step)());

    // ---- Stopwatch (stopwatch.cpp) -------------------------------------------
    /// Adds the stopwatch panel's controls (inside picCrono) to `controls`.
    void CreateStopwatchControls();
    void EinesCrono_Click();
    void cmdIniciCrono_Click();
    void Crono_Timer();
    void cmdTancarCrono_Click();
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
