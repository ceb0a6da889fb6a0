#pragma once
// The process-wide model state: every variable the model's rules share.
// Lengths are twips, reals 32-bit floats, counts and indices 16-bit integers.
#include <cstdint>

/// Particle slots 0..400, shared by the particle arrays and by the circles.
constexpr int kSlots = 401;

/// A saturated-solution crystal: 3 × 3 × 3 particles, crystal k (from 1) in
/// the slots 27·(k−1) .. 27·k−1.
constexpr int16_t kDSCrystalEdge = 3;
constexpr int16_t kDSCrystalSize = kDSCrystalEdge * kDSCrystalEdge * kDSCrystalEdge;

/// The codes of Soluble1 and Soluble2; no other value occurs.
enum SolubilityCode : int16_t { kInsoluble = 0, kSoluble = 2 };

/// StirState: "Agitar la mescla" starts a stirring, five seconds end it (then
/// the undissolved particles settle), and a reset clears it.
enum StirCode : int16_t { kNotStirred = 0, kStirring = 1, kStirEnded = 2 };

/// The settings and the geometry the model's rules share (the particles
/// themselves are the World's Particles).
struct ModelCommon {
    // Scalars, in storage order.
    int16_t EdgeCubed = 0;   ///< particles in one mixture crystal
    int16_t NumBudget = 0;   ///< particle budget of this machine
    int16_t Edge = 0;        ///< edge of a mixture crystal, 4..5
    int16_t NumCrystal = 0;  ///< particles per mixture crystal in effect
    float DiamRef = 0;       ///< reference particle diameter
    float DiamSet = 0;       ///< diameter chosen with the fine tuning
    float StepFactor = 1;
    float DepthFactor = 0.15f;
    float VesselWidth = 0;
    float LiquidHeight = 0;
    float VesselDepth = 0;
    float PerspX = 0;
    float PerspY = 0;
    float PerspLen = 0;
    float PerspAngle = 0;
    float MarginUnit = 0;
    float Diam = 0;  ///< particle diameter in effect
    float BoxWidth = 0;
    float BoxHeight = 0;
    float TempFactor = 1;
    bool Rescale = false;
    float ScaleFactor = 1;

    // Flood-fill seed of the vessel and tray drawing, and its result.
    float SeedX = 0, SeedY = 0, SeedXTw = 0, SeedYTw = 0;
    int32_t FillResult = 0;
};
