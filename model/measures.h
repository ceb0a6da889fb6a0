#pragma once
// What the measurements window shows, read from the experiment's own arrays:
// the particles of a mixture by where they are, the saturated solution's
// counts, its solubility and whether it is saturated; the solubility curves
// of the three salts; the graph as a drawing; the log of readings as CSV.
#include <cstdint>
#include <string>
#include <vector>

#include "common/drawing.h"
#include "model/world.h"

/// A number as GramsText and MolText write it, without the space it leads with.
std::string Trimmed(std::string s);

/// The experiment the window reads: the one chosen.
Experiment CurrentExperiment(const World& t);

/// Where the particles of one solid are. The four counts add up to every
/// particle of its crystals.
struct ParticleCounts {
    int inCrystals = 0;  ///< still bound in a crystal that was never stirred
    int dissolved = 0;   ///< released: moving through the liquid
    int stirred = 0;     ///< bound, thrown about the liquid by a stirring, not yet settled
    int onFloor = 0;     ///< bound, thrown out of the crystal by a stirring, settled
    bool operator==(const ParticleCounts&) const = default;
};

struct MixtureReading {
    bool shown[2] = {false, false};  ///< solid 1 and solid 2 are part of the mixture
    bool soluble[2] = {false, false};
    ParticleCounts solid[2];
    bool operator==(const MixtureReading&) const = default;
};
MixtureReading ReadMixture(const World& t);

struct SaturatedReading {
    int16_t salt = 0;  ///< 1 copper sulphate, 2 sodium chloride, 3 potassium nitrate
    int temperature = 20;
    int added = 0, available = 0;    ///< crystals
    int dissolved = 0;               ///< the solution crystal's dissolved
    int undissolved = 0;             ///< particles added and not dissolved
    ParticleCounts counts;           ///< every particle of the row of crystals
    double grams = 0, mol = 0;       ///< solubility at this temperature, per litre of water
    std::string gramsText, molText;  ///< as the frame shows them (mol: its grams / molar mass)
    /// Particles that dissolve at this temperature: Solution::Limit().
    float limit = 0;
    bool saturated = false;  ///< the limit is reached and solid remains
    /// Grams per litre of water the dissolved particles stand for: the limit
    /// stands for the solubility, and the particle that crosses it completes it.
    double dissolvedGrams = 0;
    /// The solution lab's grams: the water, the solid, what crystallised.
    LabReading lab;
};
SaturatedReading ReadSaturated(const World& t);

struct CurvePoint {
    int temperature = 0;
    double grams = 0, mol = 0;
};
/// A salt's solubility at every whole degree from 20 to 70, by the same laws
/// as the frame (potassium nitrate by its lower law up to 40 degrees).
std::vector<CurvePoint> SolubilityCurve(int16_t salt);

/// What the graph marks besides the three curves.
struct GraphState {
    int16_t salt = 0;  ///< the emphasised curve; 0 for none
    int temperature = 20;
    double grams = 0;  ///< the solution's grams per litre of water
    bool saturated = false;
    /// Where the solution has been since the salt was chosen (the solution
    /// lab's trail), drawn as a thin line behind its point.
    std::vector<TrailPoint> trail;
    bool operator==(const GraphState&) const = default;
};
GraphState GraphStateOf(const SaturatedReading& r);
/// The solubility graph in a picture of w × h pixels; with a title above it
/// (the saved picture's) when `title` is not empty.
Drawing SolubilityGraph(const GraphState& g, int w, int h, const std::string& title = "");
/// The saved graph's title: the salt, the temperature and the solution's state.
std::string GraphTitle(const GraphState& g);
/// What the graph shows, in words, for a screen reader.
std::string GraphDescription(const GraphState& g);

/// One line of the saturated solutions' log: a crystal that has done its
/// dissolving.
struct MeasureRow {
    int run = 1;         ///< the experiment's number in the log, from 1
    double seconds = 0;  ///< since the salt was chosen
    int16_t salt = 0;
    int temperature = 20;
    int added = 0, dissolved = 0, undissolved = 0;
    double grams = 0;           ///< solubility, per litre of water
    double dissolvedGrams = 0;  ///< what the dissolved particles stand for
    bool saturated = false;
    LabReading lab;  ///< the water and the grams of the solution lab
};

/// One line of the mixtures' log: where one solid's particles are.
struct MixtureRow {
    int run = 1;
    double seconds = 0;  ///< since the mixture was chosen
    int solid = 1;       ///< 1 or 2
    bool soluble = false;
    ParticleCounts counts;
};

/// The measurements' two logs, one for the saturated solutions and one for
/// the mixtures. Each experiment adds a run of rows (numbered from 1) to its
/// log; the rows stay through a reset until the pupil clears the log.
class MeasureLog {
  public:
    /// A saturated solution starts at this clock reading (seconds).
    void begin(double now);
    /// The experiment ends (a reset); its rows stay.
    void endRun();
    /// The pupil clears one log; its runs count from 1 again.
    void clear(Experiment which);
    bool started() const { return started_; }
    /// A reading of the saturated solution; logged once salt is in.
    void record(double now, const SaturatedReading& r);
    /// The mixture as it is now: a run begins with its first reading, and a
    /// row per solid follows whenever the counts changed, at most one a second.
    void sample(double now, const MixtureReading& m);
    /// Whether sampling this reading, now or at any later time, logs nothing.
    bool keeps(const MixtureReading& m) const {
        return (!m.shown[0] && !m.shown[1]) || (mixStarted_ && m == mixShown_);
    }
    const std::vector<MeasureRow>& rows() const { return rows_; }
    const std::vector<MixtureRow>& mixtureRows() const { return mixRows_; }
    /// The experiment whose log a reset leaves to save: the last one logged.
    Experiment last() const { return last_; }
    bool empty(Experiment which) const;
    /// A log as a spreadsheet reads it: UTF-8, a header row, semicolons
    /// between fields, decimal commas, CR LF at each line's end.
    std::string csv() const;
    std::string mixtureCsv() const;

  private:
    bool started_ = false;
    double start_ = 0;
    int run_ = 0;
    std::vector<MeasureRow> rows_;
    bool mixStarted_ = false;
    double mixStart_ = 0, mixLast_ = 0;
    int mixRun_ = 0;
    MixtureReading mixShown_;
    std::vector<MixtureRow> mixRows_;
    Experiment last_ = Experiment::None;
};
