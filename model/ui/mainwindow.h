#pragma once
// The main window Tulvenes: menus and controls built from the core's tables,
// every event forwarded to the core, then one sync of every widget from it.
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "common/form.h"
#include "common/shapearray.h"
#include "common/twips.h"
#include "common/ui/formview.h"
#include "common/ui/shapebox.h"

class QAction;
class Tulvenes;
class MeasuresWindow;

/// The picture box Caja: its persistent picture, then its circles, composed
/// in the screen's own pixels.
class CajaBox : public PictureWidget {
    Q_OBJECT
  public:
    CajaBox(Tulvenes& core, QWidget* parent);

    /// Brings the composed picture in line with the core and asks for a
    /// repaint of what changed; true when something did.
    bool syncPicture();
    const ShapeBoxFrame& frame() const { return frame_; }

  signals:
    void mouseDown(int button, int shift, float xTwips, float yTwips);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    QRegion compose();

    Tulvenes& core_;
    ShapeBoxFrame frame_;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(Tulvenes& core, QWidget* parent = nullptr);

    /// Brings the window forward, restoring it first when minimized.
    void comeForward();

    /// Brings every widget, menu and timer in step with the core.
    void syncAll();
    /// Carries out the one-off commands the core left (coming forward,
    /// minimising, opening or raising the help window), each once.
    void runCommands();

    QAction* action(const std::string& name) const { return form_->action(name); }
    QWidget* widget(const std::string& name) const { return form_->widget(name); }
    CajaBox* caja() const { return caja_; }
    QTimer& animationTimer() { return *form_->timer("tmrRellotge"); }
    QTimer& stopwatchTimer() { return *form_->timer("Crono"); }
    /// The measurements window while it is open.
    MeasuresWindow* measuresWindow() const;
    /// How many times Caja was asked to repaint (tests).
    int cajaRepaints() const { return cajaRepaints_; }

    // Events, as the widgets deliver them.
    void menuClicked(const std::string& name);
    void buttonClicked(const std::string& name);
    void scrollChanged(int value);
    /// One tick of the animation timer, as the timer delivers it.
    void animationTick();
    void cajaMouseDown(int button, int shift, float x, float y);

  protected:
    /// Closing the main window ends the program, even with the help window
    /// (which has no owner) still open.
    void closeEvent(QCloseEvent* e) override;
    /// The layout stays centred in the window.
    void resizeEvent(QResizeEvent* e) override;

  private:
    /// An event of the form as its widgets deliver it, through the form's
    /// dispatch; then the sync and the commands (unless it was dropped).
    void formEvent(FormEvent e, const std::string& name, const FormEventArgs& args = {});
    void syncCaja();
    /// Centres the scaled layout in the window.
    void placeLayout();
    void syncCajaDescription();

    Tulvenes& core_;
    QWidget* client_ = nullptr;
    QWidget* layout_ = nullptr;  ///< holds the window's controls, centred in client_
    CajaBox* caja_ = nullptr;
    FormView* form_ = nullptr;
    bool inTick_ = false;        ///< the animation's tick is being handled
    QElapsedTimer describedAt_;  ///< when Caja's description was last brought up to date
    int cajaRepaints_ = 0;
    QPointer<MeasuresWindow> measures_;
};
