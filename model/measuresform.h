#pragma once
// The measurements window as plain data: a column of readings, the solubility
// graph, the rule behind the numbers and the two save buttons. Its own timer
// brings it up to date a few times a second, never at every tick.
#include <array>
#include <cstddef>
#include <string>

#include "common/form.h"
#include "model/measures.h"
#include "model/measuresplace.h"

class Tulvenes;

/// The measurements window's name in the commands the main window leaves.
inline constexpr const char* kMeasuresWindow = "frmMesures";

// clang-format off
#define TULVENES_MEASURES_BUTTONS(X) X(cmdDesaMesures) X(cmdDesaGrafica) X(cmdEsborraMesures)
// clang-format on

/// The measurements window's buttons, left to right, as its handlers reach them.
enum class MeasuresButton {
#define TULVENES_ID(n) n,
    TULVENES_MEASURES_BUTTONS(TULVENES_ID)
#undef TULVENES_ID
};
#define TULVENES_COUNT(n) +1
inline constexpr std::size_t kMeasuresButtons = 0 TULVENES_MEASURES_BUTTONS(TULVENES_COUNT);
#undef TULVENES_COUNT
/// The name the button stands for.
const char* nameOf(MeasuresButton id);

class MeasuresForm : public Form {
  public:
    explicit MeasuresForm(Tulvenes& t);

    bool open = false;
    TimerState tmrMesures{250, false};
    /// What the graph shows now; a front-end draws SolubilityGraph of it at
    /// the picture box's size.
    GraphState graph;
    /// Where the pupil last left the window (its client area, in the
    /// front-end's pixels), kept while the program runs.
    std::optional<PixelBox> place;

    /// Places the controls in a client area of this size (twips).
    void Layout(float width, float height);
    /// Reads the experiment again into the controls.
    void Refresh();
    /// A button by its id, as resolved when the window was built.
    Control& button(MeasuresButton id) {
        return controlAt(buttonAt_[static_cast<std::size_t>(id)]);
    }

    void cmdDesaMesures_Click();
    void cmdDesaGrafica_Click();
    /// Clears the log the save button saves; the experiment goes on.
    void cmdEsborraMesures_Click();

    /// The size in pixels of the saved graph.
    static constexpr int kGraphFileWidth = 800, kGraphFileHeight = 560;

  private:
    /// The experiment whose log the buttons save and clear.
    Experiment LoggedExperiment() const;
    void Save(const std::string& name, const std::string& type, const std::string& bytes);

    Tulvenes& t_;
    std::array<std::size_t, kMeasuresButtons> buttonAt_{};
    /// The solution lab's readings have room: the graph keeps its height.
    bool labRows_ = true;
    /// The rule's box shows: everywhere but in a narrow window where its room
    /// went to the lab's rows.
    bool ruleShown_ = true;
};
