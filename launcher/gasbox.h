#pragma once
// The launcher's moving-particle component: up to 400 equal hard spheres that
// move at constant speed in a 3-D box, bounce off its walls and exchange
// velocities when they touch, drawn as circles in a picture box under an
// oblique projection (the back of the box shifted up and to the right).
// Lengths are twips; every stored real is a 32-bit float.
#include <cstdint>

#include "common/colour.h"
#include "common/kinematics.h"
#include "common/platform.h"
#include "common/random.h"
#include "common/shapearray.h"

/// The two ways the launcher uses its gas: the menu window's visible gas and
/// the calibration window's hidden load. Everything that differs is here.
struct GasConfig {
    const char* window;      ///< the owner window
    float boxSize;           ///< BoxSizeX/Y/Z at scale 1
    float diam;              ///< Diam (and so Speed) at scale 1
    bool scaled;             ///< box and diameter follow ScaleFactor
    float perspRatio;        ///< PerspX/Y as a share of the box (0: fixed)
    float perspFixed;        ///< PerspX/Y when not a share of the box
    float lowX, lowY, lowZ;  ///< lower walls (never scaled)
    bool shrinkWithDepth;    ///< drawn diameter from Diam to 0.8 Diam at the back
    bool colourPerParticle;  ///< RGB(75, 175, b) with b drawn per particle
    Rgb fixedColour;         ///< otherwise, fill and border of every circle
    float cajaSize;          ///< the picture box's side at scale 1
    bool ordersByDepth;      ///< OrderByDepth is used
};

enum class GasKind { Menu = 0, Calibration = 1 };

/// The table of both configurations.
extern const GasConfig kGasConfigs[2];

inline const GasConfig& gasConfig(GasKind k) { return kGasConfigs[static_cast<int>(k)]; }

constexpr int kGasSlots = 401;   ///< particle arrays 0..400
constexpr int kGasShapes = 400;  ///< circle shapes 0..399

/// DirAngle1 .. DirCos3 are the working values of the direction draw, the same
/// as Brismar's.
class GasBox : public kin::DirectionDraw {
  public:
    /// `shapes` is the owner's control array Cercle inside Caja; its elements
    /// 0..399 must exist. The clock of `port` reseeds `rnd`.
    GasBox(GasKind kind, ShapeArray& shapes, Random& rnd, Platform& port);

    const GasConfig& config() const { return *config_; }

    /// Sets box, diameter, perspective and count as the owner's load does for
    /// this configuration, at layout factor `s` (1 for the calibration gas).
    void Configure(float s, int16_t count);

    // ---- The owner's fields -------------------------------------------------
    float BoxSizeX = 0, BoxSizeY = 0, BoxSizeZ = 0;
    float Diam = 0;
    float Speed = 0;
    float PerspX = 0, PerspY = 0;
    float PerspLen = 0;
    float PerspAngle = 0;
    int16_t NumParticles = 0;
    int16_t NumShapes = kGasShapes;
    float PosX[kGasSlots] = {}, PosY[kGasSlots] = {}, PosZ[kGasSlots] = {};
    float VelX[kGasSlots] = {}, VelY[kGasSlots] = {}, VelZ[kGasSlots] = {};
    float ScrLeft[kGasSlots] = {}, ScrTop[kGasSlots] = {};
    float ScrDiam[kGasSlots] = {};

    /// Sets PerspLen and PerspAngle from PerspX and PerspY.
    void SetPerspective(float px, float py);

    /// Builds the whole particle state anew for NumParticles particles and
    /// shows their circles; every other shape is hidden.
    void PlaceParticles();
    /// One tick: collisions, walls, motion and projection of every particle.
    void StepGas();
    /// Collisions of particle p with every later particle.
    void CollideWithLater(int16_t p);
    /// Stacks overlapping circles so that near ones are in front of far ones.
    void OrderByDepth();

    /// Whether particle i overlaps one of the particles before it.
    bool Overlaps(int16_t i) const;
    /// Reseeds, draws three numbers and gives particle i its direction.
    void DrawDirection(int16_t i);
    /// The direction of particle i from its three draws: the first angle, the
    /// second angle and the order of the cosines, each uniform in [0, 1).
    void SetDirection(int16_t i, float r1, float r2, float r3);
    /// Projects particle i onto Caja and updates its circle.
    void Project(int16_t i);

  private:
    const GasConfig* config_;
    ShapeArray& shapes_;
    Random& rnd_;
    Platform& port_;
};
