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

#include "common/controls.h"
#include "common/shapearray.h"
#include "common/ui/shapebox.h"
#include "common/ui/twips.h"

class QAction;
class QMenu;
class Tulvenes;

/// The picture box Caja: its persistent picture, then its circles, composed
/// in the screen's own pixels.
class CajaBox : public QWidget {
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

    QAction* action(const std::string& name) const;
    QWidget* widget(const std::string& name) const;
    CajaBox* caja() const { return caja_; }
    QTimer& animationTimer() { return tmrRellotge_; }
    QTimer& stopwatchTimer() { return crono_; }
    /// How many times Caja was asked to repaint (tests).
    int cajaRepaints() const { return cajaRepaints_; }

    // Events, as the widgets deliver them.
    void menuClicked(const std::string& name);
    void buttonClicked(const std::string& name);
    void scrollChanged(int value);
    /// One tick of the animation timer.
    void animationTick();
    void cajaMouseDown(int button, int shift, float x, float y);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    /// Closing the main window ends the program, even with the help window
    /// (which has no owner) still open.
    void closeEvent(QCloseEvent* e) override;
    /// The layout stays centred in the window.
    void resizeEvent(QResizeEvent* e) override;

  private:
    /// Runs one event's handler, then syncs; an event that arrives while
    /// another runs (from a nested message loop) is dropped.
    template <typename F>
    void dispatch(F&& handler);

    void buildMenus();
    void addMenuItems(QMenu* into, const MenuItem& item);
    void buildControls();
    void syncMenus(const std::vector<MenuItem>& items, bool parentsEnabled);
    void syncControl(const Control& c);
    void syncTimer(QTimer& t, const TimerState& s, TimerState& applied);
    void syncCaja();
    /// Centres the scaled layout in the window.
    void placeLayout();
    void syncCajaDescription();
    /// Tab goes through the controls in reading order.
    void orderFocusChain();

    Tulvenes& core_;
    QWidget* client_ = nullptr;
    QWidget* layout_ = nullptr;  ///< holds the window's controls, centred in client_
    CajaBox* caja_ = nullptr;
    std::map<std::string, QAction*> actions_;
    std::map<const QAction*, std::string> captionsShown_;
    std::map<std::string, QWidget*> widgets_;
    std::map<std::string, Control> applied_;
    QTimer tmrRellotge_, crono_;
    TimerState appliedAnim_{-1, false}, appliedCrono_{-1, false};
    bool busy_ = false;
    bool syncing_ = false;
    bool inTick_ = false;        ///< the animation's tick is being handled
    QElapsedTimer describedAt_;  ///< when Caja's description was last brought up to date
    int cajaRepaints_ = 0;
    std::string captionShown_;
};
