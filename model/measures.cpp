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

// Counts the slots a .. b−1 by their Bound flag.
ParticleCounts Count(const World& t, int a, int b, bool stirred) {
    ParticleCounts c;
    for (int i = std::max(a, 0); i < b && i < kSlots; ++i) {
        if (!t.Bound[i])
            ++c.dissolved;
        else if (stirred)
            ++c.onFloor;
        else
            ++c.inCrystals;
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
        if (r.shown[k]) r.solid[k] = Count(t, k * n, (k + 1) * n, stirred);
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
    const ParticleCounts spread = Count(t, 0, stirred, true);
    const ParticleCounts whole = Count(t, stirred, all, false);
    r.counts = {whole.inCrystals, spread.dissolved + whole.dissolved, spread.onFloor};

    const SaltSolubility s = World::SolubilityOf(t.solution.type, t.solution.temperature);
    r.grams = s.grams;
    r.mol = s.mol;
    r.gramsText = World::GramsText(s.grams);
    r.molText = World::MolText(s.mol);
    // The release step's own limit.
    r.limit = t.solution.Limit();
    r.saturated = t.solution.crystal.dissolved >= r.limit && r.undissolved > 0;
    if (r.limit > 0) r.dissolvedGrams = s.grams * std::min<double>(r.dissolved, r.limit) / r.limit;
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
constexpr Rgb kCurveColour[3] = {rgb(0, 90, 220), rgb(110, 110, 110), rgb(220, 110, 0)};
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

Drawing SolubilityGraph(const GraphState& g, int w, int h) {
    using D = Drawing;
    D d;
    d.width = w;
    d.height = h;
    d.background = rgb(255, 255, 255);
    const float font = std::clamp(h / 26.0f, 10.0f, 16.0f);
    // The legend stands in the empty upper left corner of a wide plot, and
    // under a narrow one, where it would hide the curves.
    const float legendWidth = font * 15.0f, legendHeight = font * 4.4f;
    const bool legendInside = w - font * 6.4f >= 2.2f * legendWidth;
    const float below = legendInside ? 0 : legendHeight + font * 0.5f;
    const Plot p{font * 5.2f, font * 1.2f, w - font * 1.2f, h - font * 3.4f - below};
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
    d.items.push_back(D::Text{font * 1.2f, (p.top + p.bottom) / 2, texts::kGraphAxisS, font, axis,
                              false, D::Anchor::Centre, true});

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
    std::string d = texts::kAccGraph;
    d += ": ";
    if (g.salt < 1 || g.salt > 3)
        return d + "sulfat de coure(II), clorur de sodi i nitrat de potassi.";
    const double grams = World::SolubilityOf(g.salt, g.temperature).grams;
    d += "a " + std::to_string(g.temperature) + texts::kDegrees + " la solubilitat " +
         World::OfSaltName(g.salt) + " és de" + World::GramsText(grams) +
         " g per litre d'aigua; la solució en té" + World::GramsText(g.grams) +
         " g per litre d'aigua, " +
         (g.saturated ? "sobre la corba: saturada." : "sota la corba: no saturada.");
    return d;
}

void MeasureLog::begin(double now) {
    rows_.clear();
    started_ = true;
    start_ = now;
}

void MeasureLog::clear() {
    rows_.clear();
    started_ = false;
}

void MeasureLog::record(double now, const SaturatedReading& r) {
    if (!started_ || r.salt == 0) return;
    rows_.push_back({std::max(0.0, now - start_), r.salt, r.temperature, r.added, r.dissolved,
                     r.undissolved, r.grams, r.saturated});
}

std::string MeasureLog::csv() const {
    // The byte order mark tells spreadsheets the file is UTF-8.
    std::string out = "\xEF\xBB\xBF";
    out += i18n::tr(texts::kLogHeader);
    out += "\r\n";
    for (const MeasureRow& r : rows_) {
        const std::string fields[] = {
            DecimalComma(r.seconds, 1),
            i18n::tr(SaltFullName(r.salt)),
            std::to_string(r.temperature),
            std::to_string(r.added),
            std::to_string(r.dissolved),
            std::to_string(r.undissolved),
            Trimmed(World::GramsText(r.grams)),
            i18n::tr(r.saturated ? texts::kSaturatedYes : texts::kSaturatedNo)};
        for (size_t i = 0; i < std::size(fields); ++i) {
            if (i) out += ';';
            out += Field(fields[i]);
        }
        out += "\r\n";
    }
    return out;
}
