#pragma once
// The one Qt renderer of a Form: it builds the widgets, menus and timers of a
// window from the form's data, reports the widgets' events back by name, and
// after each event brings every widget in step with the form (touching only
// what changed).
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/form.h"

class QAction;
class QMenu;

/// The font of a control: its size in points shown at 96 dots per inch as
/// whole pixels, whatever the screen's density, so that texts keep the
/// places the twips layout gives them.
QFont formFont(const std::string& family, float points, bool bold, bool italic);

/// A picture box: a screen reader presents it as a picture.
class PictureWidget : public QWidget {
  public:
    using QWidget::QWidget;
};

/// A widget that reports mouse moves over it and left clicks on it as events
/// of the control `name` and keeps them from reaching the window.
template <class Base>
class MouseReporting : public Base {
  public:
    using Report = std::function<void(FormEvent, const std::string&)>;
    MouseReporting(QWidget* parent, Report report, std::string name)
        : Base(parent), report_(std::move(report)), name_(std::move(name)) {
        this->setMouseTracking(true);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        report_(FormEvent::MouseMove, name_);
        e->accept();
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()))
            report_(FormEvent::Click, name_);
    }

    Report report_;
    std::string name_;
};

/// The single-line border of a control, drawn over the widget's edge.
void paintBorder(QWidget& w, QPainter& p, const QColor& colour);

/// What a window adds to the standard rendering of its form.
struct FormViewHooks {
    /// The program's own widget for a control (its picture boxes, say), or
    /// null for the standard one.
    std::function<QWidget*(const Control&, QWidget* parent)> makeWidget;
    /// An event of the form, as the widgets deliver it.
    std::function<void(FormEvent, const std::string&)> event;
    /// The pupil moved a scroll bar to this value (the control's value).
    std::function<void(const std::string&, int)> scrolled;
    /// Labels report mouse moves and clicks.
    bool labelsReportMouse = false;
    /// Labels sized to their text take the size the form measured for them
    /// (the form places other controls after them); otherwise the renderer
    /// sizes them.
    bool labelsSizedByForm = false;
};

class FormView : public QObject {
  public:
    /// Builds the menus into `window`'s menu bar (none when the form has no
    /// menus) and the controls into `controlsParent`.
    FormView(Form& form, QMainWindow& window, QWidget* controlsParent, FormViewHooks hooks);
    ~FormView() override;

    /// Brings caption, menus, controls and timers in step with the form.
    void sync();
    /// Tab goes through the controls in reading order.
    void orderFocusChain();

    QWidget* widget(const std::string& name) const;
    QAction* action(const std::string& name) const;
    QTimer* timer(const std::string& name) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildMenus();
    template <class Into>
    void addMenuItem(Into* into, const MenuItem& item);
    void buildControls(QWidget* parent);
    void syncMenus(const std::vector<MenuItem>& items, bool parentsEnabled);
    void syncControl(const Control& c);
    void syncTimers();

    Form& form_;
    QMainWindow& window_;
    FormViewHooks hooks_;
    struct MenuAction {
        QAction* action;
        std::string caption;  ///< as last shown
    };
    std::map<std::string, MenuAction> menuActions_;  ///< by the item's name
    std::map<std::string, QWidget*> widgets_;
    std::map<std::string, Control> applied_;
    struct Timer {
        std::unique_ptr<QTimer> timer;
        TimerState applied{-1, false};
    };
    std::map<std::string, Timer> timers_;
    std::string captionShown_;
    bool captionApplied_ = false;
    bool syncing_ = false;
};
