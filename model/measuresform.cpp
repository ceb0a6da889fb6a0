// The measurements window: its controls, their places for the window's size,
// and the readings written into them.
#include "model/measuresform.h"

#include <algorithm>
#include <cmath>

#include "common/i18n.h"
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
};
// The mixture's table: a row per place, a column per solid.
const Row kMixtureRows[] = {
    {"lblCristallsC", "lblCristalls", texts::kMeasuresInCrystals},
    {"lblMovimentC", "lblMoviment", texts::kMeasuresMoving},
    {"lblFonsC", "lblFons", texts::kMeasuresOnFloor},
};

constexpr float kMargin = 120, kRowHeight = 300, kButtonHeight = 375;
constexpr float kSaltCaptionWidth = 600;
// The rule's lines: about this many twips a letter at its size, this much a line.
constexpr float kRuleLetter = 95, kRuleLine = 225;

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
    for (const char* name : {"cmdDesaMesures", "cmdDesaGrafica"}) {
        Control& b = controls.add(makeControl(name, ControlKind::Button, "", 0, 0, 0, 0));
        b.text = name == std::string("cmdDesaMesures") ? texts::kMeasuresSaveLog
                                                       : texts::kMeasuresSaveGraph;
    }
    timers = {{"tmrMesures", &tmrMesures}};
    on(FormEvent::Click, "cmdDesaMesures", [this] { cmdDesaMesures_Click(); });
    on(FormEvent::Click, "cmdDesaGrafica", [this] { cmdDesaGrafica_Click(); });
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
    auto place = [&](const std::string& name, float left, float top, float w, float h) {
        Control& c = controls[name];
        c.left = left;
        c.top = top;
        c.width = std::max(0.0f, w);
        c.height = std::max(0.0f, h);
    };
    place("lblBuit", kMargin, kMargin, inner, 3 * kRowHeight);

    // Readings: captions on the left, values on the right.
    const float captionWidth = inner * 0.64f;
    float y = kMargin;
    for (const Row& r : kSaturatedRows) {
        // The salt's whole name takes the row beside its short caption.
        const float w =
            &r == kSaturatedRows ? std::min(kSaltCaptionWidth, captionWidth) : captionWidth;
        place(r.caption, kMargin, y, w, kRowHeight);
        place(r.value, kMargin + w, y, inner - w, kRowHeight);
        y += kRowHeight;
    }
    const float buttonsTop = height - kMargin - kButtonHeight;
    // As many lines as the rule, as shown, needs at this width.
    const float letters = static_cast<float>(std::string(i18n::tr(texts::kMeasuresRule)).size());
    const float lines =
        std::clamp(std::ceil(letters * kRuleLetter / std::max(inner, 1.0f)), 1.0f, 6.0f);
    const float ruleHeight = lines * kRuleLine + kMargin / 2;
    const float ruleTop = buttonsTop - kMargin / 2 - ruleHeight;
    const float graphTop = y + kMargin / 2;
    place("picGrafica", kMargin, graphTop, inner, ruleTop - graphTop - kMargin / 2);
    place("lblRegla", kMargin, ruleTop, inner, ruleHeight);

    // The mixture's table, each solid's heading on two lines above its column.
    const float tableCaption = inner * 0.46f;
    const float column = (inner - tableCaption) / 2;
    y = kMargin;
    place("lblSolid1", kMargin + tableCaption, y, column, 2 * kRowHeight);
    place("lblSolid2", kMargin + tableCaption + column, y, column, 2 * kRowHeight);
    y += kRowHeight;
    for (const Row& r : kMixtureRows) {
        y += kRowHeight;
        place(r.caption, kMargin, y, tableCaption, kRowHeight);
        place(std::string(r.value) + "1", kMargin + tableCaption, y, column, kRowHeight);
        place(std::string(r.value) + "2", kMargin + tableCaption + column, y, column, kRowHeight);
    }

    const float buttonWidth = (inner - kMargin) / 2;
    place("cmdDesaMesures", kMargin, buttonsTop, buttonWidth, kButtonHeight);
    place("cmdDesaGrafica", kMargin + buttonWidth + kMargin, buttonsTop, buttonWidth,
          kButtonHeight);
}

void MeasuresForm::Refresh() {
    using namespace texts;
    const Experiment shown = CurrentExperiment(t_.world);
    const bool saturated = shown == Experiment::Saturated;
    const bool mixture = shown == Experiment::Mixture;
    controls["lblBuit"].visible = shown == Experiment::None;
    for (const Row& r : kSaturatedRows) {
        controls[r.caption].visible = saturated;
        controls[r.value].visible = saturated;
    }
    controls["picGrafica"].visible = saturated;
    controls["lblRegla"].visible = saturated;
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
            const int counts[3] = {m.solid[k].inCrystals, m.solid[k].dissolved, m.solid[k].onFloor};
            for (int i = 0; i < 3; ++i) {
                const Row& r = kMixtureRows[i];
                value(std::string(r.value) + col, solid + ", " + r.text,
                      m.shown[k] ? std::to_string(counts[i]) : "");
            }
        }
    }

    controls["cmdDesaMesures"].enabled = !t_.measureLog.rows().empty();
    controls["cmdDesaGrafica"].enabled = saturated;
}

void MeasuresForm::Save(const std::string& name, const std::string& type,
                        const std::string& bytes) {
    if (bytes.empty() || t_.port.saveFile(name, type, bytes) == Platform::SaveResult::Failed)
        t_.port.messageBox(texts::kMeasuresSaveFailed, texts::kMeasuresCaption);
}

void MeasuresForm::cmdDesaMesures_Click() {
    Save(texts::kMeasuresLogFile, "text/csv", t_.measureLog.csv());
}

void MeasuresForm::cmdDesaGrafica_Click() {
    Refresh();
    Save(texts::kMeasuresGraphFile, "image/png",
         t_.port.drawingAsPng(SolubilityGraph(graph, kGraphFileWidth, kGraphFileHeight)));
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
