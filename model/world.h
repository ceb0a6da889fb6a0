#pragma once
// The experiment as a model of its own, under its own names: the particles
// (in ModelCommon), the crystals, their falling and dissolving, the stirring,
// the temperature and the stopwatch, what the pupil has chosen so far, the
// rules that change them and the scene they fill. Nothing of a window is in
// here: it runs on the port alone; its steps report what happened, and a
// window shows it after every handler.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "common/drawingcycle.h"
#include "common/platform.h"
#include "common/random.h"
#include "common/shapearray.h"
#include "model/crystal.h"
#include "model/events.h"
#include "model/particles.h"
#include "model/salts.h"
#include "model/solids.h"
#include "model/solution.h"
#include "model/solutionlab.h"
#include "model/state.h"
#include "model/stopwatch.h"
#include "model/vessel.h"

/// The experiment chosen since the last reset: a mixture of the solids
/// MixType, or the saturated solution of the salt solution.type.
enum class Experiment { None, Mixture, Saturated };

/// The animation as "Congelar imatge" left it.
enum class Freeze { NeverFrozen, Frozen, Thawed };

/// What the experiment shows, for a window to show it: the persistent
/// picture of the vessel and the trays, and a circle per particle slot above
/// it.
struct Scene {
    Canvas picture;
    ShapeArray circles;
};

struct World : ModelCommon {
    World(Platform& p, Random& r) : port(p), rnd(r) {}

    /// Everything outside: the clocks, and the random numbers of the motion.
    Platform& port;
    Random& rnd;
    /// Filled by the steps; read by whoever shows it.
    Scene scene;

    // In storage order.
    float Crystal1X = 0, Crystal2X = 0;
    float CrystalZ = 0;
    float CrystalStartY = 0;
    int16_t BackR = 255, BackG = 255, BackB = 200;
    int16_t LiquidR = 225, LiquidG = 255, LiquidB = 200;
    int16_t SurfaceR = 170, SurfaceG = 255, SurfaceB = 185;
    bool MarkMode = false;
    int16_t MixType = 0;
    int16_t Soluble1 = kInsoluble, Soluble2 = kInsoluble;
    bool BothAdded = false;
    float HeadSpace = 0;
    float VesselTopY = 0;
    int16_t StirState = kNotStirred;
    float StirStart = 0;
    CCilindro Vessel, Liquid;
    /// The liquid's redraws while stirring, which take the picture back and
    /// forth between its two colours.
    DrawingCycle liquidCycle;
    std::array<std::unique_ptr<CSolido>, 10> Crystals;
    CBase Base;
    float Diam1 = 0, Diam2 = 0;
    float Radius = 0;
    /// The particles in their slots, and their motion.
    Particles particles;
    /// The mixture's two solids.
    Crystal Solid1, Solid2;
    /// The saturated solution, with its crystal that falls or releases now.
    Solution solution;

    // What the pupil has done so far, as far as it decides what may be chosen
    // next. Most of it is history: a reset clears some of it and leaves the rest.
    Experiment Chosen = Experiment::None;
    bool MixAdded = false;     ///< the mixture's crystals went into the liquid
    bool StirAllowed = false;  ///< something lies in the liquid to be stirred
    Freeze Frozen = Freeze::NeverFrozen;
    int16_t EdgeStep = 0;  ///< the last step of the particle count: +1, -1 or none yet
    bool EdgeUpAllowed = true, EdgeDownAllowed = true;
    bool DiamUpAllowed = true, DiamDownAllowed = true;

    /// Whether each slot's particle shows, as its circle in the scene does:
    /// the World's own record, which its rules read.
    bool Shown[kSlots] = {};
    /// Shows or hides slot i's particle, where it has a circle.
    void ShowParticle(int i, bool shown) {
        if (!scene.circles.exists(i)) return;
        Shown[i] = shown;
        scene.circles[i].visible = shown;
    }

    /// What the steps reported since the window last showed it.
    std::vector<WorldEvent> happened;
    Stopwatch stopwatch{port, happened};
    /// The saturated solution once salt is in: temperature, water, solid.
    SolutionLab lab;

    // ---- Start-up (startup.cpp) -------------------------------------------
    /// Edge and NumBudget from the second field of the calibration file
    /// (empty when it could not be read).
    void ApplyCalibration(const std::optional<std::string>& secondField);
    /// The same with the calibration file as the port reads it.
    void ReadCalibration();
    void InitDefaults();
    /// The vessel's place and size and the crystals' places, as designed.
    void Layout();
    /// The same scaled by ScaleFactor for the screen.
    void ScaleLayout();
    /// The experiment as the program starts it (after the calibration and
    /// the screen rule): colours, geometry, particle sizes and counts, the
    /// empty vessel and nothing chosen.
    void Load();

    // ---- Resets (state.cpp) -------------------------------------------------
    void ResetMixture();
    void ResetSaturated();

    // ---- Vessel (vessel.cpp) ------------------------------------------------
    void DrawVessel();
    void RedrawLiquid();
    /// The liquid column of the vessel, drawn with the colours of the moment.
    void DrawLiquidPiece();

    // ---- Motion (motion.cpp) ------------------------------------------------
    /// The liquid as the particles move in it.
    LiquidSpace Space() const;
    /// A random velocity for slot i at the temperature and step of the moment.
    void RandomVelocity(int16_t i);
    /// Random velocities for the `count` slots of crystal `first` (from 1).
    void AssignSpeeds(int16_t first, int16_t edge, int16_t count);
    /// The first n of particles.ShuffleIn in a random order.
    void ShuffleList(int16_t n);
    void ScatterParticles();
    /// Whether a stirring throws about the particles of the mixture's solid
    /// 1 or 2.
    bool StirScatters(int16_t solid) const;
    /// One move of slot i, its circle following.
    void MoveParticle(int16_t i, float d);
    /// Slot i's circle where and as large as the particle is drawn.
    void PlaceCircle(int16_t i);
    /// x of the vessel axis.
    float AxisX() const;
    /// y of the liquid surface, the highest PosY of a free particle.
    float LiquidTop() const;
    /// The lowest PosY of a free particle of diameter d.
    float LiquidBottom(float d) const;
    /// Oblique projection of slot i onto the picture with divisor q.
    void Project(int16_t i, float q);
    /// Random places in the liquid for the slots a..b that have a circle.
    void ScatterRange(int16_t a, int16_t b);

    // ---- The animation's step (tick.cpp) -------------------------------------
    /// Everything that moves moves, in a fixed order.
    void Tick();
    /// Nothing falls, releases, moves, sinks or is stirred: a Tick now, and
    /// every later one until a rule is called from outside, changes nothing.
    bool AtRest() const;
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
    /// The tray under the mixture crystals, in the colours given.
    void DrawMixTray(int16_t r11, int16_t r12, int16_t r13, int16_t r21, int16_t r22, int16_t r23);
    /// "1", "2" or "Tots dos": type 1, 2 or 3.
    void ChooseSolid(int16_t type);
    /// "Soluble" (kSoluble) or "Insoluble" (kInsoluble) for solid 1 or 2.
    void SetSolubility(int16_t solid, int16_t code);
    /// "Dissoldre el sòlid": the chosen crystals go into the liquid.
    void DropSolids();
    /// "Agitar la mescla".
    void Stir();

    // ---- Saturated solutions (saturated.cpp) --------------------------------
    /// "Tipus de sòlid": salt 1, 2 or 3.
    void ChooseSalt(int16_t type);
    void CreateDSCrystals();
    /// "Temperatura": the temperature bar shows.
    void ShowTemperature();
    /// "Afegir sòlid": the next crystal of the row falls.
    void AddSalt();
    /// The temperature set on the scroll bar, by the pupil or by the program;
    /// TemperatureChanged when it changes.
    void SetTemperature(int value);
    /// The solubility for the temperature now, reported for the window.
    void TemperatureChanged();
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
    /// Draws the tray under the waiting crystals (from crystal solution.added to the
    /// last), or erases it in the background colour.
    void DrawDSTray(bool erase);

    // ---- Simulation commands (commands.cpp) ---------------------------------
    /// "Situació inicial": back to the vessel alone.
    void Reset();
    /// "Congelar imatge" / "Descongelar imatge".
    void ToggleFreeze();
    /// "Marcar partícules".
    void ToggleMarks();
    /// A press over the picture at (x, y) twips: marks or unmarks the
    /// particle there while marking is on.
    void MarkAt(float x, float y);
    /// "Augmentar" and "Disminuir" the particles per crystal.
    void EdgeUp();
    void EdgeDown();
    /// "Augmentar" and "Disminuir" the particle diameter.
    void DiamUp();
    void DiamDown();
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
    void ApplyDiameter(void (World::*step)());
};
