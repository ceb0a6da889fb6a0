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

// The saturated solution's readings: caption label, value label, caption.
struct Row {
    const char* caption;
    const char* value;
    const char* text;
};
const Row kSaturatedRows[] = {
    {"lblSalC", "lblSal", texts::kMeasuresSalt},
    {"lblTempC", "lblTemp", texts::kMeasuresTemperature},
    {"lblAfegitsC", "lblAfegits", texts::kMeasuresAdded},
    {"lblDissoltesC", "lblDissoltes", texts::kMeasuresDissolved},
    {"lblNoDissoltesC", "lblNoDissoltes", texts::kMeasuresUndissolved},
    {"lblGramsC", "lblGrams", texts::kMeasuresGrams},
    {"lblMolC", "lblMol", texts::kMeasuresMol},
    {"lblEstatC", "lblEstat", texts::kMeasuresState},
    {"lblMassaC", "lblMassa", texts::kMeasuresMass},
    {"lblAiguaC", "lblAigua", texts::kMeasuresWater},
    {"lblPercentC", "lblPercent", texts::kMeasuresPercent},
    {"lblFonsGC", "lblFonsG", texts::kMeasuresSolidGrams},
    {"lblCristalC", "lblCristal", texts::kMeasuresCrystallised},
    {"lblParticulaC", "lblParticula", texts::kMeasuresParticle},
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
const Row kMixtureRows[] = {
    {"lblCristallsC", "lblCristalls", texts::kMeasuresInCrystals},
    {"lblMovimentC", "lblMoviment", texts::kMeasuresMoving},
    {"lblRemogudesC", "lblRemogudes", texts::kMeasuresStirred},
    {"lblFonsC", "lblFons", texts::kMeasuresOnFloor},
};
constexpr MeasuresButton kButtons[] = {MeasuresButton::cmdDesaMesures,
                                       MeasuresButton::cmdDesaGrafica,
                                       MeasuresButton::cmdEsborraMesures};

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
    auto label = [&](const std::string& name, const char* text) -> Control& {
        Control& c = controls.add(makeControl(name.c_str(), ControlKind::Label, "", 0, 0, 0, 0));
        c.text = text;
        c.fontSize = 9.75f;
        return c;
    };
    label("lblBuit", texts::kMeasuresEmpty).wordWrap = true;
    for (const Row& r : kSaturatedRows) {
        label(r.caption, r.text);
        label(r.value, "").bold = true;
    }
    for (const char* name : {"lblSolid1", "lblSolid2"}) {
        Control& head = label(name, "");
        head.bold = true;
        head.wordWrap = true;
        head.align = Align::Right;
    }
    for (const Row& r : kMixtureRows) {
        label(r.caption, r.text);
        label(std::string(r.value) + "1", "").align = Align::Right;
        label(std::string(r.value) + "2", "").align = Align::Right;
    }
    Control& pic = controls.add(makeControl("picGrafica", ControlKind::PictureBox, "", 0, 0, 0, 0));
    pic.accessibleName = texts::kAccGraph;
    Control& rule = label("lblRegla", texts::kMeasuresRule);
    rule.wordWrap = true;
    rule.fontSize = 8.25f;
    rule.italic = true;
    using Click = void (MeasuresForm::*)();
    struct Button {
        MeasuresButton id;
        const char* caption;
        Click click;
    };
    const Button buttons[] = {
        {MeasuresButton::cmdDesaMesures, texts::kMeasuresSaveLog,
         &MeasuresForm::cmdDesaMesures_Click},
        {MeasuresButton::cmdDesaGrafica, texts::kMeasuresSaveGraph,
         &MeasuresForm::cmdDesaGrafica_Click},
        {MeasuresButton::cmdEsborraMesures, texts::kMeasuresClear,
         &MeasuresForm::cmdEsborraMesures_Click},
    };
    for (const Button& b : buttons) {
        buttonAt_[static_cast<std::size_t>(b.id)] = controls.all().size();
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
    checkHandlers();
    Layout(6600, 9000);
}

void MeasuresForm::Layout(float width, float height) {
    const float inner = std::max(0.0f, width - 2 * kMargin);
    auto place = [&](const std::string& name, float left, float top, float w, float h) -> Control& {
        Control& c = controls[name];
        c.left = left;
        c.top = top;
        c.width = std::max(0.0f, w);
        c.height = std::max(0.0f, h);
        return c;
    };
    auto placeButton = [&](MeasuresButton id, float left, float top, float w, float h) {
        place(nameOf(id), left, top, w, h);
    };
    // A narrow window (beside the temperature bar on a small screen) reads in
    // the smaller font, long captions on two lines.
    const bool narrow = inner < kNarrow;
    const float font = narrow ? 8.25f : 9.75f;
    const float letter = narrow ? kSmallLetter : kLetter, line = narrow ? kSmallLine : kLine;
    place("lblBuit", kMargin, kMargin, inner, 3 * kLine);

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
        placeButton(MeasuresButton::cmdDesaMesures, kMargin, buttonsTop, half, kButtonHeight);
        placeButton(MeasuresButton::cmdDesaGrafica, kMargin + half + kMargin / 2, buttonsTop, half,
                    kButtonHeight);
        placeButton(MeasuresButton::cmdEsborraMesures, kMargin,
                    buttonsTop + kButtonHeight + kMargin / 2, inner, kButtonHeight);
    } else {
        const float third = (inner - kMargin) / 3;
        for (int i = 0; i < 3; ++i)
            placeButton(kButtons[i], kMargin + i * (third + kMargin / 2), buttonsTop, third,
                        kButtonHeight);
    }
    for (MeasuresButton b : kButtons) button(b).fontSize = narrow ? 8.25f : 9.75f;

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
        for (const char* name : {r->caption, r->value}) {
            controls[name].visible = labRows_ && controls["lblSal"].visible;
            if (!labRows_) controls[name].height = 0;  // nothing of them under the graph
        }
    place("picGrafica", kMargin, graphTop, inner, graphBottom - graphTop);
    Control& rule = place("lblRegla", kMargin, ruleTop, inner, ruleShown_ ? ruleHeight : 0);
    rule.visible = ruleShown_ && controls["picGrafica"].visible;

    // The mixture's table, each solid's heading on two lines above its column.
    const float tableCaption = inner * (narrow ? 0.5f : 0.46f);
    const float column = (inner - tableCaption) / 2;
    y = kMargin;
    place("lblSolid1", kMargin + tableCaption, y, column, 2 * kLine);
    place("lblSolid2", kMargin + tableCaption + column, y, column, 2 * kLine);
    y += 2 * kLine;
    for (const Row& r : kMixtureRows) {
        const float lines = LinesFor(Letters(r.text), letter, tableCaption, 2);
        Control& caption = place(r.caption, kMargin, y, tableCaption, lines * line);
        caption.fontSize = font;
        caption.wordWrap = lines > 1;
        const std::string value = r.value;
        place(value + "1", kMargin + tableCaption, y, column, lines * line).fontSize = font;
        place(value + "2", kMargin + tableCaption + column, y, column, lines * line).fontSize =
            font;
        y += lines * line;
    }
}

void MeasuresForm::Refresh() {
    using namespace texts;
    const Experiment shown = CurrentExperiment(t_.world);
    const bool saturated = shown == Experiment::Saturated;
    const bool mixture = shown == Experiment::Mixture;
    controls["lblBuit"].visible = shown == Experiment::None;
    for (const Row& r : kSaturatedRows) {
        const bool shownRow = saturated && (labRows_ || &r < std::end(kSaturatedRows) - kLabRows);
        controls[r.caption].visible = shownRow;
        controls[r.value].visible = shownRow;
    }
    controls["picGrafica"].visible = saturated;
    controls["lblRegla"].visible = saturated && ruleShown_;
    for (const char* name : {"lblSolid1", "lblSolid2"}) controls[name].visible = mixture;
    for (const Row& r : kMixtureRows) {
        controls[r.caption].visible = mixture;
        for (const char* k : {"1", "2"}) controls[std::string(r.value) + k].visible = mixture;
    }

    // Each value's name is its caption and its value, for a screen reader.
    auto value = [&](const std::string& name, const std::string& caption, const std::string& v) {
        Control& c = controls[name];
        c.text = v;
        // The label's words and the value, each in the language in use.
        c.accessibleName = std::string(i18n::tr(caption.c_str())) + " " + i18n::tr(v.c_str());
    };

    if (saturated) {
        const SaturatedReading r = ReadSaturated(t_.world);
        value("lblSal", kMeasuresSalt, SaltFullName(t_.world.solution.type));
        value("lblTemp", kMeasuresTemperature, std::to_string(r.temperature) + kDegrees);
        value("lblAfegits", kMeasuresAdded,
              i18n::format(i18n::tr("%s de %s"),
                           {std::to_string(r.added), std::to_string(r.available)}));
        value("lblDissoltes", kMeasuresDissolved, std::to_string(r.dissolved));
        value("lblNoDissoltes", kMeasuresUndissolved, std::to_string(r.undissolved));
        value("lblGrams", kMeasuresGrams, Trimmed(r.gramsText));
        value("lblMol", kMeasuresMol, Trimmed(r.molText));
        value("lblEstat", kMeasuresState, r.saturated ? kSaturatedYes : kSaturatedNo);
        value("lblMassa", kMeasuresMass, Trimmed(World::GramsText(r.dissolvedGrams)));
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
        value("lblAigua", kMeasuresWater, pointed("%g", lab.water));  // 0.5, 0.75, 1, 1.25
        value("lblPercent", kMeasuresPercent, Trimmed(World::MolText(lab.percentByMass)));
        value("lblFonsG", kMeasuresSolidGrams, Trimmed(World::GramsText(lab.solidGrams)));
        value("lblCristal", kMeasuresCrystallised,
              Trimmed(World::GramsText(lab.crystallisedGrams)));
        value("lblParticula", kMeasuresParticle, pointed("%.2f", lab.gramsPerParticle));
        // Where the rule gave its room to the lab's rows, a screen reader
        // still hears it, with what a particle stands for.
        controls["lblParticula"].accessibleDescription =
            ruleShown_ ? std::string() : std::string(i18n::tr(kMeasuresRule));
        controls["picGrafica"].accessibleDescription = GraphDescription(graph);
    } else {
        graph = GraphState{};
        controls["picGrafica"].accessibleDescription.clear();
    }

    if (mixture) {
        const MixtureReading m = ReadMixture(t_.world);
        for (int k = 0; k < 2; ++k) {
            const std::string col = std::to_string(k + 1);
            const std::string solid = i18n::format(
                m.soluble[k] ? i18n::tr("Sòlid %s (soluble)") : i18n::tr("Sòlid %s (insoluble)"),
                {col});
            Control& head = controls["lblSolid" + col];
            head.text = m.shown[k] ? solid : "";
            const int counts[4] = {m.solid[k].inCrystals, m.solid[k].dissolved, m.solid[k].stirred,
                                   m.solid[k].onFloor};
            for (int i = 0; i < 4; ++i) {
                const Row& r = kMixtureRows[i];
                value(std::string(r.value) + col, solid + ", " + r.text,
                      m.shown[k] ? std::to_string(counts[i]) : "");
            }
        }
    }

    const bool logged = !t_.measureLog.empty(LoggedExperiment());
    button(MeasuresButton::cmdDesaMesures).enabled = logged;
    button(MeasuresButton::cmdEsborraMesures).enabled = logged;
    button(MeasuresButton::cmdDesaGrafica).enabled = saturated;
}

const char* nameOf(MeasuresButton id) {
    static const char* const names[] = {
#define TULVENES_NAME(n) #n,
        TULVENES_MEASURES_BUTTONS(TULVENES_NAME)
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
    if (measures.open) {
        post({FormCommand::BringToFront, kMeasuresWindow});
        return;
    }
    measures.open = true;
    measures.tmrMesures.enabled = true;
    measures.Refresh();
    post({FormCommand::Open, kMeasuresWindow});
}
