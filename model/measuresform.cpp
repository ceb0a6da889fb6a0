// The measurements window: its controls, their places for the window's size,
// and the readings written into them.
#include "model/measuresform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/i18n.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "model/texts.h"
#include "model/tulvenes.h"

namespace {

using Id = MeasuresControl;

// The saturated solution's readings: caption label, value label, caption.
struct Row {
    Id caption;
    Id value;
    const char* text;
};
const Row kSaturatedRows[] = {
    {Id::lblSalC, Id::lblSal, texts::kMeasuresSalt},
    {Id::lblTempC, Id::lblTemp, texts::kMeasuresTemperature},
    {Id::lblAfegitsC, Id::lblAfegits, texts::kMeasuresAdded},
    {Id::lblDissoltesC, Id::lblDissoltes, texts::kMeasuresDissolved},
    {Id::lblNoDissoltesC, Id::lblNoDissoltes, texts::kMeasuresUndissolved},
    {Id::lblGramsC, Id::lblGrams, texts::kMeasuresGrams},
    {Id::lblMolC, Id::lblMol, texts::kMeasuresMol},
    {Id::lblEstatC, Id::lblEstat, texts::kMeasuresState},
    {Id::lblMassaC, Id::lblMassa, texts::kMeasuresMass},
    {Id::lblAiguaC, Id::lblAigua, texts::kMeasuresWater},
    {Id::lblPercentC, Id::lblPercent, texts::kMeasuresPercent},
    {Id::lblFonsGC, Id::lblFonsG, texts::kMeasuresSolidGrams},
    {Id::lblCristalC, Id::lblCristal, texts::kMeasuresCrystallised},
    {Id::lblParticulaC, Id::lblParticula, texts::kMeasuresParticle},
};
// The last rows, the solution lab's, show where the graph keeps room beside them.
constexpr int kLabRows = 5;
constexpr float kLeastGraph = 2400;
// A narrow window too short for them beside the rule sets its readings closer
// and gives the rule's room to them, if the graph keeps its height so.
constexpr float kCloseLine = 210;
// Nor then lower than this (the 1.6 kg axis in a hundred pixels).
constexpr float kLeastCloseGraph = 1500;
// The mixture's table: a row per place, a column per solid.
struct TableRow {
    Id caption;
    Id values[2];
    const char* text;
};
const TableRow kMixtureRows[] = {
    {Id::lblCristallsC, {Id::lblCristalls1, Id::lblCristalls2}, texts::kMeasuresInCrystals},
    {Id::lblMovimentC, {Id::lblMoviment1, Id::lblMoviment2}, texts::kMeasuresMoving},
    {Id::lblRemogudesC, {Id::lblRemogudes1, Id::lblRemogudes2}, texts::kMeasuresStirred},
    {Id::lblFonsC, {Id::lblFons1, Id::lblFons2}, texts::kMeasuresOnFloor},
};
// Each solid's heading above its column.
constexpr Id kSolidHeads[2] = {Id::lblSolid1, Id::lblSolid2};
constexpr Id kButtons[] = {Id::cmdDesaMesures, Id::cmdDesaGrafica, Id::cmdEsborraMesures};

constexpr float kMargin = 120, kButtonHeight = 375;
constexpr float kSaltCaptionWidth = 600;
// Narrower than this, the readings take the smaller font and the buttons two rows.
constexpr float kNarrow = 5400;
// About this many twips a letter (at 9.75 and 8.25 points), this much a line.
constexpr float kLetter = 90, kSmallLetter = 72, kLine = 300, kSmallLine = 225;
// The rule's lines, at its own size.
constexpr float kRuleLetter = 95, kRuleLine = 225;
// The longest salt's name the first row may have to show, in any language.
constexpr float kLongestSalt = 40;
// A bold word is this much wider than the letters above reckon (the state's
// value, the one word among the numbers).
constexpr float kBoldWord = 1.35f;

// Lines a text of n letters takes at this width, at most `most`.
float LinesFor(float letters, float letter, float width, float most) {
    return std::clamp(std::ceil(letters * letter / std::max(width, 1.0f)), 1.0f, most);
}
float Letters(const char* text) {
    float n = 0;
    for (const char* p = text; *p; ++p) n += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    return n;
}

}  // namespace

MeasuresForm::MeasuresForm(Tulvenes& t) : t_(t) {
    caption = texts::kMeasuresCaption;
    auto label = [&](Id id, const char* text) -> Control& {
        Control& c = controls.add(makeControl(nameOf(id), ControlKind::Label, "", 0, 0, 0, 0));
        c.text = text;
        c.fontSize = 9.75f;
        return c;
    };
    label(Id::lblBuit, texts::kMeasuresEmpty).wordWrap = true;
    for (const Row& r : kSaturatedRows) {
        label(r.caption, r.text);
        label(r.value, "").bold = true;
    }
    for (Id id : kSolidHeads) {
        Control& head = label(id, "");
        head.bold = true;
        head.wordWrap = true;
        head.align = Align::Right;
    }
    for (const TableRow& r : kMixtureRows) {
        label(r.caption, r.text);
        for (Id v : r.values) label(v, "").align = Align::Right;
    }
    Control& pic =
        controls.add(makeControl(nameOf(Id::picGrafica), ControlKind::PictureBox, "", 0, 0, 0, 0));
    pic.accessibleName = texts::kAccGraph;
    Control& rule = label(Id::lblRegla, texts::kMeasuresRule);
    rule.wordWrap = true;
    rule.fontSize = 8.25f;
    rule.italic = true;
    using Click = void (MeasuresForm::*)();
    struct Button {
        Id id;
        const char* caption;
        Click click;
    };
    const Button buttons[] = {
        {Id::cmdDesaMesures, texts::kMeasuresSaveLog, &MeasuresForm::cmdDesaMesures_Click},
        {Id::cmdDesaGrafica, texts::kMeasuresSaveGraph, &MeasuresForm::cmdDesaGrafica_Click},
        {Id::cmdEsborraMesures, texts::kMeasuresClear, &MeasuresForm::cmdEsborraMesures_Click},
    };
    for (const Button& b : buttons) {
        controls.add(makeControl(nameOf(b.id), ControlKind::Button, "", 0, 0, 0, 0)).text =
            b.caption;
        on(FormEvent::Click, nameOf(b.id), [this, click = b.click] { (this->*click)(); });
    }
    timers = {{"tmrMesures", &tmrMesures}};
    on(FormEvent::Timer, "tmrMesures", [this] { Refresh(); });
    // Closed, it reads nothing until opened again.
    on(FormEvent::Close, "", [this] {
        open = false;
        tmrMesures.enabled = false;
    });
    // Each id reaches its control by its place.
    checkControlOrder({
#define TULVENES_NAME(n) #n,
        TULVENES_MEASURES_CONTROLS(TULVENES_NAME)
#undef TULVENES_NAME
    });
    checkHandlers();
    Layout(6600, 9000);
}

void MeasuresForm::Layout(float width, float height) {
    const float inner = std::max(0.0f, width - 2 * kMargin);
    auto place = [&](Id id, float left, float top, float w, float h) -> Control& {
        Control& c = ctl(id);
        c.left = left;
        c.top = top;
        c.width = std::max(0.0f, w);
        c.height = std::max(0.0f, h);
        return c;
    };
    // A narrow window (beside the temperature bar on a small screen) reads in
    // the smaller font, long captions on two lines.
    const bool narrow = inner < kNarrow;
    const float font = narrow ? 8.25f : 9.75f;
    const float letter = narrow ? kSmallLetter : kLetter, line = narrow ? kSmallLine : kLine;
    place(Id::lblBuit, kMargin, kMargin, inner, 3 * kLine);

    // Readings: captions on the left, values on the right, each row `step`
    // high a line; returns where they end, and where the lab's rows begin.
    // The values' column holds the state's longer word on its line.
    const float stateWidth = Letters(i18n::tr(texts::kSaturatedNo)) * letter * kBoldWord;
    const float captionWidth = std::min(inner * (narrow ? 0.74f : 0.64f), inner - stateWidth);
    float beforeLab = kMargin;
    auto readings = [&](float step) {
        float y = kMargin;
        for (const Row& r : kSaturatedRows) {
            if (&r == std::end(kSaturatedRows) - kLabRows) beforeLab = y;
            // The salt's whole name takes the row beside its short caption.
            const bool salt = &r == kSaturatedRows;
            const float w = salt ? std::min(kSaltCaptionWidth, captionWidth) : captionWidth;
            const float lines = salt ? LinesFor(kLongestSalt, letter, inner - w, 2)
                                     : LinesFor(Letters(r.text), letter, w, 2);
            for (Control* c : {&place(r.caption, kMargin, y, w, lines * step),
                               &place(r.value, kMargin + w, y, inner - w, lines * step)}) {
                c->fontSize = font;
                c->wordWrap = lines > 1;
            }
            y += lines * step;
        }
        return y;
    };
    float y = readings(line);
    // The buttons: in a row, or two rows when narrow.
    const float buttonsTop =
        height - kMargin - kButtonHeight * (narrow ? 2 : 1) - (narrow ? kMargin / 2 : 0);
    if (narrow) {
        const float half = (inner - kMargin / 2) / 2;
        place(Id::cmdDesaMesures, kMargin, buttonsTop, half, kButtonHeight);
        place(Id::cmdDesaGrafica, kMargin + half + kMargin / 2, buttonsTop, half, kButtonHeight);
        place(Id::cmdEsborraMesures, kMargin, buttonsTop + kButtonHeight + kMargin / 2, inner,
              kButtonHeight);
    } else {
        const float third = (inner - kMargin) / 3;
        for (int i = 0; i < 3; ++i)
            place(kButtons[i], kMargin + i * (third + kMargin / 2), buttonsTop, third,
                  kButtonHeight);
    }
    for (Id b : kButtons) ctl(b).fontSize = narrow ? 8.25f : 9.75f;

    // As many lines as the rule, as shown, needs at this width.
    const float ruleLines =
        LinesFor(Letters(i18n::tr(texts::kMeasuresRule)), kRuleLetter, inner, 8);
    const float ruleHeight = ruleLines * kRuleLine + kMargin / 2;
    const float ruleTop = buttonsTop - kMargin / 2 - ruleHeight;
    labRows_ = ruleTop - (y + kMargin) >= kLeastGraph;
    ruleShown_ = true;
    float graphTop = (labRows_ ? y : beforeLab) + kMargin / 2;
    float graphBottom = ruleTop - kMargin / 2;
    if (!labRows_ && narrow) {
        // Closer rows in the rule's room: taken where the graph stays as high
        // as it is without the lab's rows (the rule is in the guide, and a
        // screen reader hears it with what a particle stands for).
        const float withoutLab = graphBottom - graphTop;
        const float closeEnd = readings(kCloseLine);
        const float closeGraph = buttonsTop - kMargin / 2 - (closeEnd + kMargin / 2);
        if (closeGraph >= std::max(std::min(withoutLab, kLeastGraph), kLeastCloseGraph)) {
            labRows_ = true;
            ruleShown_ = false;
            graphTop = closeEnd + kMargin / 2;
            graphBottom = buttonsTop - kMargin / 2;
        } else {
            y = readings(line);
        }
    }
    for (const Row* r = std::end(kSaturatedRows) - kLabRows; r != std::end(kSaturatedRows); ++r)
        for (Id id : {r->caption, r->value}) {
            ctl(id).visible = labRows_ && ctl(Id::lblSal).visible;
            if (!labRows_) ctl(id).height = 0;  // nothing of them under the graph
        }
    place(Id::picGrafica, kMargin, graphTop, inner, graphBottom - graphTop);
    Control& rule = place(Id::lblRegla, kMargin, ruleTop, inner, ruleShown_ ? ruleHeight : 0);
    rule.visible = ruleShown_ && ctl(Id::picGrafica).visible;

    // The mixture's table, each solid's heading on two lines above its column.
    const float tableCaption = inner * (narrow ? 0.5f : 0.46f);
    const float column = (inner - tableCaption) / 2;
    y = kMargin;
    for (int k = 0; k < 2; ++k)
        place(kSolidHeads[k], kMargin + tableCaption + k * column, y, column, 2 * kLine);
    y += 2 * kLine;
    for (const TableRow& r : kMixtureRows) {
        const float lines = LinesFor(Letters(r.text), letter, tableCaption, 2);
        Control& caption = place(r.caption, kMargin, y, tableCaption, lines * line);
        caption.fontSize = font;
        caption.wordWrap = lines > 1;
        for (int k = 0; k < 2; ++k)
            place(r.values[k], kMargin + tableCaption + k * column, y, column, lines * line)
                .fontSize = font;
        y += lines * line;
    }
}

void MeasuresForm::Refresh() {
    using namespace texts;
    const Experiment shown = CurrentExperiment(t_.world);
    const bool saturated = shown == Experiment::Saturated;
    const bool mixture = shown == Experiment::Mixture;
    ctl(Id::lblBuit).visible = shown == Experiment::None;
    for (const Row& r : kSaturatedRows) {
        const bool shownRow = saturated && (labRows_ || &r < std::end(kSaturatedRows) - kLabRows);
        ctl(r.caption).visible = shownRow;
        ctl(r.value).visible = shownRow;
    }
    ctl(Id::picGrafica).visible = saturated;
    ctl(Id::lblRegla).visible = saturated && ruleShown_;
    for (Id id : kSolidHeads) ctl(id).visible = mixture;
    for (const TableRow& r : kMixtureRows) {
        ctl(r.caption).visible = mixture;
        for (Id v : r.values) ctl(v).visible = mixture;
    }

    // Each value's name is its caption and its value, for a screen reader.
    auto value = [&](Id id, const std::string& caption, const std::string& v) {
        Control& c = ctl(id);
        c.text = v;
        // The label's words and the value, each in the language in use.
        c.accessibleName = std::string(i18n::tr(caption.c_str())) + " " + i18n::tr(v.c_str());
    };

    if (saturated) {
        const SaturatedReading r = ReadSaturated(t_.world);
        value(Id::lblSal, kMeasuresSalt, SaltFullName(t_.world.solution.type));
        value(Id::lblTemp, kMeasuresTemperature, std::to_string(r.temperature) + kDegrees);
        value(Id::lblAfegits, kMeasuresAdded,
              i18n::format(i18n::tr("%s de %s"),
                           {std::to_string(r.added), std::to_string(r.available)}));
        value(Id::lblDissoltes, kMeasuresDissolved, std::to_string(r.dissolved));
        value(Id::lblNoDissoltes, kMeasuresUndissolved, std::to_string(r.undissolved));
        value(Id::lblGrams, kMeasuresGrams, Trimmed(r.gramsText));
        value(Id::lblMol, kMeasuresMol, Trimmed(r.molText));
        value(Id::lblEstat, kMeasuresState, r.saturated ? kSaturatedYes : kSaturatedNo);
        value(Id::lblMassa, kMeasuresMass, Trimmed(World::GramsText(r.dissolvedGrams)));
        graph = GraphStateOf(r);
        graph.trail = t_.world.lab.trail();
        const LabReading lab = t_.world.lab.read(t_.world);
        // Whatever the C library's locale, a point as the other numbers have.
        auto pointed = [](const char* format, double v) {
            char buf[32];
            std::snprintf(buf, sizeof buf, format, v);
            std::string out = buf;
            std::replace(out.begin(), out.end(), ',', '.');
            return out;
        };
        value(Id::lblAigua, kMeasuresWater, pointed("%g", lab.water));  // 0.5, 0.75, 1, 1.25
        value(Id::lblPercent, kMeasuresPercent, Trimmed(World::MolText(lab.percentByMass)));
        value(Id::lblFonsG, kMeasuresSolidGrams, Trimmed(World::GramsText(lab.solidGrams)));
        value(Id::lblCristal, kMeasuresCrystallised,
              Trimmed(World::GramsText(lab.crystallisedGrams)));
        value(Id::lblParticula, kMeasuresParticle, pointed("%.2f", lab.gramsPerParticle));
        // Where the rule gave its room to the lab's rows, a screen reader
        // still hears it, with what a particle stands for.
        ctl(Id::lblParticula).accessibleDescription =
            ruleShown_ ? std::string() : std::string(i18n::tr(kMeasuresRule));
        ctl(Id::picGrafica).accessibleDescription = GraphDescription(graph);
    } else {
        graph = GraphState{};
        ctl(Id::picGrafica).accessibleDescription.clear();
    }

    if (mixture) {
        const MixtureReading m = ReadMixture(t_.world);
        for (int k = 0; k < 2; ++k) {
            const std::string col = std::to_string(k + 1);
            const std::string solid = i18n::format(
                m.soluble[k] ? i18n::tr("Sòlid %s (soluble)") : i18n::tr("Sòlid %s (insoluble)"),
                {col});
            Control& head = ctl(kSolidHeads[k]);
            head.text = m.shown[k] ? solid : "";
            const int counts[4] = {m.solid[k].inCrystals, m.solid[k].dissolved, m.solid[k].stirred,
                                   m.solid[k].onFloor};
            for (int i = 0; i < 4; ++i) {
                const TableRow& r = kMixtureRows[i];
                value(r.values[k], solid + ", " + r.text,
                      m.shown[k] ? std::to_string(counts[i]) : "");
            }
        }
    }

    const bool logged = !t_.measureLog.empty(LoggedExperiment());
    ctl(Id::cmdDesaMesures).enabled = logged;
    ctl(Id::cmdEsborraMesures).enabled = logged;
    ctl(Id::cmdDesaGrafica).enabled = saturated;
}

const char* nameOf(MeasuresControl id) {
    static const char* const names[] = {
#define TULVENES_NAME(n) #n,
        TULVENES_MEASURES_CONTROLS(TULVENES_NAME)
#undef TULVENES_NAME
    };
    return names[static_cast<std::size_t>(id)];
}

Experiment MeasuresForm::LoggedExperiment() const {
    // The experiment shown; after a reset, the last one logged.
    const Experiment shown = CurrentExperiment(t_.world);
    return shown == Experiment::None ? t_.measureLog.last() : shown;
}

void MeasuresForm::Save(const std::string& name, const std::string& type,
                        const std::string& bytes) {
    // Empty bytes count as a failure and never reach saveFile. Any result other than Failed passes
    // without a message.
    if (bytes.empty() || t_.port.saveFile(name, type, bytes) == Platform::SaveResult::Failed)
        t_.port.messageBox(texts::kMeasuresSaveFailed, texts::kMeasuresCaption);
}

void MeasuresForm::cmdDesaMesures_Click() {
    const Experiment which = LoggedExperiment();
    if (which == Experiment::Mixture)
        Save(texts::kMeasuresMixtureFile, "text/csv", t_.measureLog.mixtureCsv());
    else if (which == Experiment::Saturated)
        Save(texts::kMeasuresLogFile, "text/csv", t_.measureLog.csv());
}

void MeasuresForm::cmdEsborraMesures_Click() {
    t_.measureLog.clear(LoggedExperiment());
    Refresh();
}

void MeasuresForm::cmdDesaGrafica_Click() {
    Refresh();
    Save(texts::kMeasuresGraphFile, "image/png",
         t_.port.drawingAsPng(
             SolubilityGraph(graph, kGraphFileWidth, kGraphFileHeight, GraphTitle(graph))));
}

void Tulvenes::FinMesures_Click() {
    // A second click only raises the window, so no second Open is posted.
    if (measures.open) {
        post({FormCommand::BringToFront, kMeasuresWindow});
        return;
    }
    measures.open = true;
    measures.tmrMesures.enabled = true;
    // Filled before Open is posted, so the window has its readings without waiting for the timer's
    // first tick.
    measures.Refresh();
    post({FormCommand::Open, kMeasuresWindow});
}
