#pragma once
// The measurements window as plain data: a column of readings, the solubility
// graph, the rule behind the numbers and the two save buttons. Its own timer
// brings it up to date a few times a second, never at every tick.
#include <cstddef>
#include <string>

#include "common/form.h"
#include "model/measures.h"
#include "model/measuresplace.h"

class Tulvenes;

/// The measurements window's name in the commands the main window leaves.
inline constexpr const char* kMeasuresWindow = "frmMesures";

// The window's controls in the order it creates them: the note shown before
// an experiment, the saturated solution's readings (each a caption and its
// value; the last five the solution lab's), the mixture's table (a heading
// per solid, then each row's caption and its two values), the graph and its
// rule, and the buttons, left to right.
// clang-format off
#define TULVENES_MEASURES_CONTROLS(X) \
    X(lblBuit) \
    X(lblSalC) X(lblSal) X(lblTempC) X(lblTemp) X(lblAfegitsC) X(lblAfegits) \
    X(lblDissoltesC) X(lblDissoltes) X(lblNoDissoltesC) X(lblNoDissoltes) X(lblGramsC) \
    X(lblGrams) X(lblMolC) X(lblMol) X(lblEstatC) X(lblEstat) X(lblMassaC) X(lblMassa) \
    X(lblAiguaC) X(lblAigua) X(lblPercentC) X(lblPercent) X(lblFonsGC) X(lblFonsG) \
    X(lblCristalC) X(lblCristal) X(lblParticulaC) X(lblParticula) \
    X(lblSolid1) X(lblSolid2) \
    X(lblCristallsC) X(lblCristalls1) X(lblCristalls2) X(lblMovimentC) X(lblMoviment1) \
    X(lblMoviment2) X(lblRemogudesC) X(lblRemogudes1) X(lblRemogudes2) X(lblFonsC) X(lblFons1) \
    X(lblFons2) \
    X(picGrafica) X(lblRegla) \
    X(cmdDesaMesures) X(cmdDesaGrafica) X(cmdEsborraMesures)
// clang-format on

/// A control of the measurements window; its place in the creation order.
enum class MeasuresControl {
#define TULVENES_ID(n) n,
    TULVENES_MEASURES_CONTROLS(TULVENES_ID)
#undef TULVENES_ID
};
/// The name the control stands for.
const char* nameOf(MeasuresControl id);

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
    /// A control by its id (the window checks, when built, that each one is
    /// in its place).
    Control& ctl(MeasuresControl id) { return controlAt(static_cast<std::size_t>(id)); }
    const Control& ctl(MeasuresControl id) const {
        return controls.all()[static_cast<std::size_t>(id)];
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
    /// The solution lab's readings have room: the graph keeps its height.
    bool labRows_ = true;
    /// The rule's box shows: everywhere but in a narrow window where its room
    /// went to the lab's rows.
    bool ruleShown_ = true;
};
