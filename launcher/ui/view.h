#pragma once
// The launcher's windows on screen: each one is built from its core window's
// controls and menus, forwards every event to the core and then syncs all
// windows from the core's state.
#include <QMainWindow>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/twips.h"
#include "common/ui/formview.h"
#include "launcher/velkano.h"

class QAction;

/// Measures a label's caption in its font, in twips.
TextSize measureWithQt(const Control& c);

class LauncherView;
class BoxWidget;

class WindowView : public QMainWindow {
    Q_OBJECT
  public:
    WindowView(LauncherView& view, LauncherWindow& core);

    LauncherWindow& core;
    /// Brings widgets, menus and timers in line with the core.
    void sync();
    QWidget* widgetOf(const std::string& name) const { return form_->widget(name); }
    QAction* actionOf(const std::string& name) const { return form_->action(name); }

  protected:
    void closeEvent(QCloseEvent* e) override;
    /// A maximized window keeps its scaled layout centred.
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    /// Centres the scaled layout of a maximized window in it.
    void placeLayout();
    /// Puts a window the user may not move back in its place.
    void keepPlace();

    LauncherView& view_;
    QWidget* surface_ = nullptr;
    QWidget* layout_ = nullptr;  ///< holds the controls, where the layout lies
    FormView* form_ = nullptr;
    /// The picture boxes, in creation order.
    std::vector<BoxWidget*> boxes_;
    bool shown_ = false;
    QPoint placed_;  ///< where the window was put when shown
};

/// All windows of the program; the one place events come back through.
class LauncherView {
  public:
    explicit LauncherView(Velkano& app);
    ~LauncherView();

    Velkano& app;
    /// Delivers one event to a window's form (one at a time; a handler's
    /// exception goes on and ends the program), then syncs every window.
    Dispatched dispatch(LauncherWindow& w, FormEvent e, const std::string& name);
    void syncAll();
    WindowView& window(const LauncherWindow& w);
    void applyPointer(Pointer p);

  private:
    std::vector<std::unique_ptr<WindowView>> windows_;
    bool overridden_ = false;
};
