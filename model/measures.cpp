// The measurements: counts from the particle arrays, the saturated solution's
// reading, the solubility curves and their graph, and the log of readings.
#include "model/measures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/i18n.h"
#include "common/numbers.h"
#include "model/texts.h"
#include "model/world.h"

namespace {

// Crystals whose particles a stirring has thrown about: all added ones while
// it lasts, afterwards those it reached.
int StirredCrystals(const World& t) {
    if (t.StirState == kStirring) return t.solution.added;
    if (t.StirState == kStirEnded) return t.solution.stirred;
    return 0;
}

// Counts the slots a .. b−1 of particles of diameter d by their Bound flag
// and, for those a stirring threw about, by whether they settled: while it
// lasts they swirl through the liquid, then they sink to the settling's
// bottom line.
ParticleCounts Count(const World& t, int a, int b, bool stirred, float d) {
    const float line =
        num::F(num::F(t.LiquidTop() + double(t.LiquidHeight)) - num::F(double(t.StepFactor) * d));
    ParticleCounts c;
    for (int i = std::max(a, 0); i < b && i < kSlots; ++i) {
        if (!t.particles.Bound[i])
            ++c.dissolved;
        else if (!stirred)
            ++c.inCrystals;
        else if (t.StirState == kStirring || line > t.particles.PosY[i])
            ++c.stirred;
        else
            ++c.onFloor;
    }
    return c;
}

// A number with a decimal comma, as Catalan spreadsheets read it.
std::string DecimalComma(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// A field of the log: quoted when it holds a separator or a quote.
std::string Field(const std::string& s) {
    if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

}  // namespace

std::string Trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

Experiment CurrentExperiment(const World& t) { return t.Chosen; }

MixtureReading ReadMixture(const World& t) {
    MixtureReading r;
    if (CurrentExperiment(t) != Experiment::Mixture) return r;
    const int n = t.NumCrystal;
    for (int k = 0; k < 2; ++k) {
        const int type = k + 1;
        r.shown[k] = t.MixType == type || t.MixType == 3;
        r.soluble[k] = (k == 0 ? t.Soluble1 : t.Soluble2) == kSoluble;
        // A stirring throws about the particles of the solids dropped; it can
        // only start once a crystal has landed.
        const bool stirred = t.StirState != kNotStirred && t.StirScatters(type);
        if (r.shown[k])
            r.solid[k] = Count(t, k * n, (k + 1) * n, stirred, k == 0 ? t.Diam1 : t.Diam2);
    }
    return r;
}

SaturatedReading ReadSaturated(const World& t) {
    SaturatedReading r;
    if (CurrentExperiment(t) != Experiment::Saturated) return r;
    r.salt = t.solution.type;
    r.temperature = t.solution.temperature;
    r.added = t.solution.added;
    r.available = t.solution.max;
    r.dissolved = num::CInt(t.solution.crystal.dissolved);
    r.undissolved = kDSCrystalSize * t.solution.added - r.dissolved;

    // The crystals a stirring reached lie scattered; the others, waiting,
    // falling or on the floor, are whole or partly dissolved.
    const int stirred = kDSCrystalSize * StirredCrystals(t);
    const int all = kDSCrystalSize * t.solution.max;
    const ParticleCounts spread = Count(t, 0, stirred, true, t.Diam);
    const ParticleCounts whole = Count(t, stirred, all, false, t.Diam);
    r.counts = {whole.inCrystals, spread.dissolved + whole.dissolved, spread.stirred,
                spread.onFloor};

    const SaltSolubility s = World::SolubilityOf(t.solution.type, t.solution.temperature);
    r.grams = s.grams;
    r.mol = s.mol;
    r.gramsText = World::GramsText(s.grams);
    r.molText = World::MolText(s.mol);
    // The release step's own limit.
    r.limit = t.lab.limit(t);
    r.saturated = t.solution.crystal.dissolved >= r.limit && r.undissolved > 0;
    if (r.limit > 0) r.dissolvedGrams = s.grams * std::min<double>(r.dissolved, r.limit) / r.limit;
    r.lab = t.lab.read(t);
    return r;
}

std::vector<CurvePoint> SolubilityCurve(int16_t salt) {
    std::vector<CurvePoint> points;
    for (int T = 20; T <= 70; ++T) {
        const SaltSolubility s = World::SolubilityOf(salt, T);
        points.push_back({T, s.grams, s.mol});
    }
    return points;
}

GraphState GraphStateOf(const SaturatedReading& r) {
    GraphState g;
    g.salt = r.salt;
    g.temperature = r.temperature;
    g.grams = r.dissolvedGrams;
    g.saturated = r.saturated;
    return g;
}

namespace {

constexpr double kGraphTop = 1600;  // g per litre at the top of the axis
// The documents' graphs draw the three salts in these colours.
constexpr Rgb kCurveColour[3] = {rgb(0, 80, 208), rgb(208, 32, 32), rgb(16, 128, 48)};
constexpr Rgb kMarkerColour = rgb(200, 0, 0);

Rgb Paler(Rgb c) {
    return rgb((redOf(c) + 2 * 255) / 3, (greenOf(c) + 2 * 255) / 3, (blueOf(c) + 2 * 255) / 3);
}

// Places of the plot in the picture.
struct Plot {
    float left, top, right, bottom;
    float x(double T) const { return float(left + (right - left) * (T - 20) / 50); }
    float y(double g) const { return float(bottom - (bottom - top) * g / kGraphTop); }
};

}  // namespace

std::string GraphTitle(const GraphState& g) {
    if (g.salt < 1 || g.salt > 3) return texts::kGraphTitleNone;
    return std::string(SaltFullName(g.salt)) + " a " + std::to_string(g.temperature) +
           texts::kDegrees + ": " +
           (g.saturated ? texts::kGraphTitleSaturated : texts::kGraphTitleNotSaturated);
}

Drawing SolubilityGraph(const GraphState& g, int w, int h, const std::string& title) {
    using D = Drawing;
    D d;
    d.width = w;
    d.height = h;
    d.background = rgb(255, 255, 255);
    const float font = std::clamp(h / 26.0f, 10.0f, 16.0f);
    // The title takes a line of its own above the plot.
    const float titleHeight = title.empty() ? 0 : font * 1.8f;
    if (!title.empty())
        d.items.push_back(D::Text{w / 2.0f, font * 1.3f, title, font * 1.1f, rgb(0, 0, 0), true,
                                  D::Anchor::Centre, false});
    // The legend stands in the empty upper left corner of a wide plot, and
    // under a narrow one, where it would hide the curves.
    const float legendWidth = font * 15.0f, legendHeight = font * 4.4f;
    // A plot too low for the legend below it takes it inside after all.
    const bool legendInside =
        w - font * 6.4f >= 2.2f * legendWidth ||
        h - titleHeight - font * 4.6f - legendHeight - font * 0.5f < font * 6.0f;
    const float below = legendInside ? 0 : legendHeight + font * 0.5f;
    const Plot p{font * 5.2f, titleHeight + font * 1.2f, w - font * 1.2f, h - font * 3.4f - below};
    if (p.right - p.left < 20 || p.bottom - p.top < 20) return d;
    const Rgb axis = rgb(0, 0, 0), grid = rgb(225, 225, 225);

    // Grid and scales.
    for (int v = 0; v <= kGraphTop; v += 200) {
        const float y = p.y(v);
        if (v > 0) d.items.push_back(D::Line{p.left, y, p.right, y, grid, 1, false});
        d.items.push_back(D::Line{p.left - font * 0.3f, y, p.left, y, axis, 1, false});
        d.items.push_back(D::Text{p.left - font * 0.5f, y + font * 0.35f, std::to_string(v), font,
                                  axis, false, D::Anchor::Right, false});
    }
    for (int T = 20; T <= 70; T += 10) {
        const float x = p.x(T);
        if (T > 20) d.items.push_back(D::Line{x, p.top, x, p.bottom, grid, 1, false});
        d.items.push_back(D::Line{x, p.bottom, x, p.bottom + font * 0.3f, axis, 1, false});
        d.items.push_back(D::Text{x, p.bottom + font * 1.4f, std::to_string(T), font, axis, false,
                                  D::Anchor::Centre, false});
    }
    d.items.push_back(D::Line{p.left, p.top, p.left, p.bottom, axis, 1, false});
    d.items.push_back(D::Line{p.left, p.bottom, p.right, p.bottom, axis, 1, false});
    d.items.push_back(D::Text{(p.left + p.right) / 2, h - below - font * 0.6f, texts::kGraphAxisT,
                              font, axis, false, D::Anchor::Centre, false});
    // The caption beside the plot, between the title and the picture's foot
    // (on two lines where one would have to be small: room for both before
    // the scale's numbers).
    const float middle = (p.top + p.bottom) / 2;
    const float room = 2 * std::min(middle - titleHeight, h - middle) - font * 0.5f;
    d.items.push_back(D::Text{font * 1.05f, middle, texts::kGraphAxisS, font, axis, false,
                              D::Anchor::Centre, true, room});

    // The marker of the temperature, behind the curves.
    if (g.salt != 0) {
        const float x = p.x(g.temperature);
        d.items.push_back(D::Line{x, p.top, x, p.bottom, kMarkerColour, 1.5f, true});
    }

    // The curves, the chosen salt's last so that it lies on top.
    std::vector<int16_t> order = {1, 2, 3};
    if (g.salt >= 1 && g.salt <= 3) {
        order.erase(std::find(order.begin(), order.end(), g.salt));
        order.push_back(g.salt);
    }
    for (int16_t salt : order) {
        const bool chosen = salt == g.salt;
        D::Polyline line;
        line.colour =
            g.salt == 0 || chosen ? kCurveColour[salt - 1] : Paler(kCurveColour[salt - 1]);
        line.width = chosen ? 3.0f : 1.5f;
        for (const CurvePoint& c : SolubilityCurve(salt)) {
            line.xy.push_back(p.x(c.temperature));
            line.xy.push_back(p.y(c.grams));
        }
        d.items.push_back(std::move(line));
    }

    // The solution's trail: along or below the curve as it heats, back on it
    // as crystals form.
    if (g.trail.size() >= 2) {
        D::Polyline trail;
        trail.colour = kMarkerColour;
        trail.width = 1.5f;
        for (const TrailPoint& t : g.trail) {
            trail.xy.push_back(p.x(t.temperature));
            trail.xy.push_back(p.y(std::min(t.grams, kGraphTop)));
        }
        d.items.push_back(std::move(trail));
    }

    const float lx = legendInside ? p.left + font * 0.6f : std::max(0.0f, (w - legendWidth) / 2);
    const float ly = legendInside ? p.top + font * 0.5f : h - legendHeight - font * 0.3f;
    d.items.push_back(
        D::Rect{lx, ly, legendWidth, legendHeight, rgb(255, 255, 255), rgb(160, 160, 160), 1});
    for (int16_t salt = 1; salt <= 3; ++salt) {
        const bool chosen = salt == g.salt;
        const float y = ly + font * (1.3f * salt);
        const Rgb c =
            g.salt == 0 || chosen ? kCurveColour[salt - 1] : Paler(kCurveColour[salt - 1]);
        d.items.push_back(D::Line{lx + font * 0.4f, y - font * 0.3f, lx + font * 2.2f,
                                  y - font * 0.3f, c, chosen ? 3.0f : 1.5f, false});
        d.items.push_back(D::Text{lx + font * 2.6f, y, SaltShortName(salt), font, rgb(0, 0, 0),
                                  chosen, D::Anchor::Left, false});
    }

    // The current solution: on its curve when saturated, below it when not.
    if (g.salt != 0) {
        const float x = p.x(g.temperature);
        // Centred over the marker, but kept clear of the scale's top number at
        // 20 and inside the picture at 70.
        const float labelX = std::clamp(x, p.left + font * 1.7f, p.right - font * 1.7f);
        d.items.push_back(D::Text{labelX, p.top - font * 0.3f,
                                  std::to_string(g.temperature) + texts::kDegrees, font,
                                  kMarkerColour, true, D::Anchor::Centre, false});
        const Rgb c = kCurveColour[g.salt - 1];
        d.items.push_back(
            D::Disc{x, p.y(g.grams), font * 0.45f, g.saturated ? c : rgb(255, 255, 255), c, 2});
    }
    return d;
}

std::string GraphDescription(const GraphState& g) {
    if (g.salt < 1 || g.salt > 3)
        return i18n::tr(
            "Gràfica de solubilitat: sulfat de coure(II), clorur de sodi i nitrat de potassi.");
    // One whole sentence per salt and state: %1$s the temperature, %2$s the
    // salt's solubility and %3$s the solution's salt, in g per litre.
    static const char* const kSentence[3][2] = {
        {N_("Gràfica de solubilitat: a %1$s °C la solubilitat del sulfat de coure(II) és de %2$s "
            "g per litre d'aigua; la solució en té %3$s g per litre d'aigua, sota la corba: no "
            "saturada."),
         N_("Gràfica de solubilitat: a %1$s °C la solubilitat del sulfat de coure(II) és de %2$s "
            "g per litre d'aigua; la solució en té %3$s g per litre d'aigua, sobre la corba: "
            "saturada.")},
        {N_("Gràfica de solubilitat: a %1$s °C la solubilitat del clorur de sodi és de %2$s g "
            "per litre d'aigua; la solució en té %3$s g per litre d'aigua, sota la corba: no "
            "saturada."),
         N_("Gràfica de solubilitat: a %1$s °C la solubilitat del clorur de sodi és de %2$s g "
            "per litre d'aigua; la solució en té %3$s g per litre d'aigua, sobre la corba: "
            "saturada.")},
        {N_("Gràfica de solubilitat: a %1$s °C la solubilitat del nitrat de potassi és de %2$s "
            "g per litre d'aigua; la solució en té %3$s g per litre d'aigua, sota la corba: no "
            "saturada."),
         N_("Gràfica de solubilitat: a %1$s °C la solubilitat del nitrat de potassi és de %2$s "
            "g per litre d'aigua; la solució en té %3$s g per litre d'aigua, sobre la corba: "
            "saturada.")},
    };
    const double grams = World::SolubilityOf(g.salt, g.temperature).grams;
    std::string out = i18n::format(i18n::tr(kSentence[g.salt - 1][g.saturated ? 1 : 0]),
                                   {std::to_string(g.temperature), Trimmed(World::GramsText(grams)),
                                    Trimmed(World::GramsText(g.grams))});
    if (g.trail.size() < 2) return out;
    // The trail: where it starts, and how far it has gone in temperature and
    // in grams on its way to the solution's point.
    int lowT = g.trail.front().temperature, highT = lowT;
    double lowG = g.trail.front().grams, highG = lowG;
    for (const TrailPoint& p : g.trail) {
        lowT = std::min(lowT, p.temperature);
        highT = std::max(highT, p.temperature);
        lowG = std::min(lowG, p.grams);
        highG = std::max(highG, p.grams);
    }
    auto g0 = [](double v) { return Trimmed(World::GramsText(v)); };
    if (lowT == highT)
        return out + " " +
               i18n::format(i18n::tr("Rastre de la solució: a %1$s °C, de %2$s a %3$s g per litre "
                                     "d'aigua fins on és ara."),
                            {std::to_string(lowT), g0(lowG), g0(highG)});
    return out + " " +
           i18n::format(i18n::tr("Rastre de la solució: comença a %1$s °C amb %2$s g per litre "
                                 "d'aigua i, fins on és ara, ha anat de %3$s a %4$s °C i de %5$s "
                                 "a %6$s g per litre d'aigua."),
                        {std::to_string(g.trail.front().temperature), g0(g.trail.front().grams),
                         std::to_string(lowT), std::to_string(highT), g0(lowG), g0(highG)});
}

void MeasureLog::begin(double now) {
    started_ = true;
    start_ = now;
    ++run_;
}

void MeasureLog::endRun() {
    started_ = false;
    mixStarted_ = false;
}

void MeasureLog::clear(Experiment which) {
    if (which == Experiment::Saturated) {
        rows_.clear();
        run_ = started_ ? 1 : 0;
    } else if (which == Experiment::Mixture) {
        mixRows_.clear();
        mixRun_ = mixStarted_ ? 1 : 0;
        mixShown_ = {};
    }
    if (which == last_)
        last_ = !rows_.empty()      ? Experiment::Saturated
                : !mixRows_.empty() ? Experiment::Mixture
                                    : Experiment::None;
}

bool MeasureLog::empty(Experiment which) const {
    if (which == Experiment::Saturated) return rows_.empty();
    if (which == Experiment::Mixture) return mixRows_.empty();
    return true;
}

void MeasureLog::record(double now, const SaturatedReading& r) {
    // Moves of the temperature before any salt is in say nothing yet.
    if (!started_ || r.salt == 0 || r.added == 0) return;
    rows_.push_back({run_, std::max(0.0, now - start_), r.salt, r.temperature, r.added, r.dissolved,
                     r.undissolved, r.grams, r.dissolvedGrams, r.saturated, r.lab});
    last_ = Experiment::Saturated;
}

void MeasureLog::sample(double now, const MixtureReading& m) {
    if (!m.shown[0] && !m.shown[1]) return;
    if (!mixStarted_) {
        mixStarted_ = true;
        mixStart_ = now;
        ++mixRun_;
        mixShown_ = {};
    } else if (now - mixLast_ < 1.0) {
        return;
    }
    if (m == mixShown_) return;
    for (int k = 0; k < 2; ++k)
        if (m.shown[k])
            mixRows_.push_back(
                {mixRun_, std::max(0.0, now - mixStart_), k + 1, m.soluble[k], m.solid[k]});
    mixShown_ = m;
    mixLast_ = now;
    last_ = Experiment::Mixture;
}

namespace {

// One line of a log: fields between semicolons, CR LF at its end.
class Line {
  public:
    explicit Line(std::string& out) : out_(out) {}
    ~Line() { out_ += "\r\n"; }
    Line& text(const std::string& s) { return put(Field(s)); }
    Line& number(int v) { return put(std::to_string(v)); }
    Line& decimals(double v, int n) { return put(DecimalComma(v, n)); }
    Line& grams(double g) { return put(Trimmed(World::GramsText(g))); }
    // Moles as the mol box shows them: the whole grams over the molar mass,
    // to one decimal.
    Line& moles(int16_t salt, double g) {
        return decimals(num::Round0(num::Round0(g) / kMolarMass[salt] * 10) / 10, 1);
    }

  private:
    Line& put(const std::string& s) {
        if (!first_) out_ += ';';
        first_ = false;
        out_ += s;
        return *this;
    }
    std::string& out_;
    bool first_ = true;
};

// The byte order mark tells spreadsheets the file is UTF-8.
std::string Header(const char* header) {
    return std::string("\xEF\xBB\xBF") + i18n::tr(header) + "\r\n";
}

}  // namespace

std::string MeasureLog::csv() const {
    std::string out = Header(texts::kLogHeader);
    for (const MeasureRow& r : rows_)
        Line(out)
            .number(r.run)
            .decimals(r.seconds, 1)
            .text(i18n::tr(SaltFullName(r.salt)))
            .number(r.temperature)
            .number(r.added)
            .number(r.dissolved)
            .number(r.undissolved)
            .grams(r.grams)
            .moles(r.salt, r.grams)
            .grams(r.dissolvedGrams)
            .moles(r.salt, r.dissolvedGrams)
            .text(i18n::tr(r.saturated ? texts::kSaturatedYes : texts::kSaturatedNo))
            .decimals(r.lab.water, 2)
            .decimals(r.lab.percentByMass, 1)
            .grams(r.lab.solidGrams)
            .grams(r.lab.crystallisedGrams)
            .decimals(r.lab.gramsPerParticle, 2);
    return out;
}

std::string MeasureLog::mixtureCsv() const {
    std::string out = Header(texts::kMixtureLogHeader);
    for (const MixtureRow& r : mixRows_)
        Line(out)
            .number(r.run)
            .decimals(r.seconds, 1)
            .text(i18n::tr(r.solid == 1 ? texts::kMeasuresSolid1 : texts::kMeasuresSolid2))
            .text(i18n::tr(r.soluble ? texts::kLogSoluble : texts::kLogInsoluble))
            .number(r.counts.inCrystals)
            .number(r.counts.dissolved)
            .number(r.counts.stirred)
            .number(r.counts.onFloor);
    return out;
}
