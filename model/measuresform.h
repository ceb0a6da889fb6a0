#pragma once
// The measurements window as plain data: a column of readings, the solubility
// graph, the rule behind the numbers and the two save buttons. Its own timer
// brings it up to date a few times a second, never at every tick.
#include <string>

#include "common/form.h"
#include "model/measures.h"

class Tulvenes;

/// The measurements window's name in the commands the main window leaves.
inline constexpr const char* kMeasuresWindow = "frmMesures";

class MeasuresForm : public Form {
  public:
    explicit MeasuresForm(Tulvenes& t);

    bool open = false;
    TimerState tmrMesures{250, false};
    /// What the graph shows now; a front-end draws SolubilityGraph of it at
    /// the picture box's size.
    GraphState graph;

    /// Places the controls in a client area of this size (twips).
    void Layout(float width, float height);
    /// Reads the experiment again into the controls.
    void Refresh();

    void cmdDesaMesures_Click();
    void cmdDesaGrafica_Click();

    /// The size in pixels of the saved graph.
    static constexpr int kGraphFileWidth = 800, kGraphFileHeight = 560;

  private:
    void Save(const std::string& name, const std::string& type, const std::string& bytes);

    Tulvenes& t_;
};
