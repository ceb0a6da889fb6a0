#pragma once
// The measurements window: its form rendered by the shared renderer, the
// solubility graph painted from the core's drawing, placed beside Caja.
#include <QMainWindow>

#include "common/ui/formview.h"
#include "model/measures.h"
#include "model/measuresplace.h"

class Tulvenes;
class MainWindow;

/// The graph's picture box: the core's drawing at the box's own size.
class GraphBox : public PictureWidget {
  public:
    GraphBox(const Tulvenes& core, QWidget* parent);
    /// Repaints when what the graph shows changed; true then.
    bool syncGraph();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const Tulvenes& core_;
    GraphState shown_;
    bool painted_ = false;
};

class MeasuresWindow : public QMainWindow {
  public:
    /// A tool window of `owner`: it stays in front of it and goes with it.
    MeasuresWindow(Tulvenes& core, MainWindow& owner);

    /// Brings the widgets in step with the form.
    void sync();
    /// Where the pupil last left it while the program runs, else by the
    /// core's rule (PlaceMeasuresWindow) on the owner's screen.
    void placeBesideCaja();
    /// The same within `screenArea` (global pixels), the free part of a
    /// screen the owner is on.
    void placeBesideCaja(const QRect& screenArea);

    QWidget* widget(const std::string& name) const { return form_->widget(name); }
    GraphBox* graph() const { return graph_; }
    /// How many times the graph was repainted because it changed (tests).
    int graphRepaints() const { return graphRepaints_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

  private:
    void formEvent(FormEvent e, const std::string& name);
    void layoutForm();
    /// Keeps a place the pupil gave it in the core, for the next opening.
    void rememberPlace();

    Tulvenes& core_;
    MainWindow& owner_;
    QWidget* client_ = nullptr;
    FormView* form_ = nullptr;
    GraphBox* graph_ = nullptr;
    bool placing_ = false;
    int graphRepaints_ = 0;
};
