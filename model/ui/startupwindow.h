#pragma once
// ControlPantalla: the short start-up window that measures the screen and
// reads the calibration file, then hands over to the main window.
#include <QSizeF>
#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;
class Tulvenes;

class ControlPantalla : public QWidget {
    Q_OBJECT
  public:
    /// `done` runs after the core's load, to show the main window.
    ControlPantalla(Tulvenes& core, std::function<void()> done);

    /// The window's outer size in twips as a maximized window has it.
    QSizeF maximizedSizeTwips() const;

    /// The timer's work: screen rule, calibration, load, hand-over.
    void tick();

  private:
    Tulvenes& core_;
    std::function<void()> done_;
    QTimer Timer1;
    QLabel* Label1;
    QLabel* Label2;
};
