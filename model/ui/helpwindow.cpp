#include "model/ui/helpwindow.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>

#include "common/twips.h"
#include "common/ui/formview.h"
#include "common/ui/windowframe.h"
#include "model/tulvenes.h"

namespace {

// The help form drawn by the shared renderer, in a window of its own without
// owner, of the fixed size the form gives.
class HelpWindow : public QMainWindow {
  public:
    HelpWindow(Tulvenes& core) : QMainWindow(nullptr), core_(core) {
        // A fixed single border: the caption and close.
        setTitleButtons(*this, TitleButtons::CloseOnly);
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(kHelpWindow);
        const HelpForm& h = core.help;
        outer_ = QSize(twipsToPx(h.width), twipsToPx(h.height));
        move(twipsToPx(h.left), twipsToPx(h.top));
        setFixedSize(outer_);

        auto* client = new QWidget(this);
        setCentralWidget(client);
        FormViewHooks hooks;
        hooks.event = [this](FormEvent e, const std::string& name) { core_.help.handle(e, name); };
        form_ = new FormView(core_.help, *this, client, std::move(hooks));
        form_->sync();

        frameTimer_.setInterval(50);
        connect(&frameTimer_, &QTimer::timeout, this, [this] {
            fitFrame();
            if (++framePolls_ >= 20) frameTimer_.stop();
        });
    }

    Tulvenes* core() const { return &core_; }
    /// A newer window of the same core took its place: its close is not the
    /// pupil's.
    void supersede() { current_ = false; }

    /// Brings the window's widgets in step with the form.
    void sync() { form_->sync(); }

    void comeForward() {
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
    }

  protected:
    void showEvent(QShowEvent* e) override {
        QMainWindow::showEvent(e);
        // Place and size are the window's outer ones, title bar and border
        // included. The window manager frames the window some time after it
        // shows, and the toolkit learns the frame's size later still: look
        // for it a few times over the first second, and whenever the window
        // moves or changes size.
        framePolls_ = 0;
        frameTimer_.start();
        fitFrame();
    }
    void moveEvent(QMoveEvent* e) override {
        QMainWindow::moveEvent(e);
        fitFrame();
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        fitFrame();
    }

    void closeEvent(QCloseEvent* e) override {
        if (current_) core_.help.dispatch(FormEvent::Close, "");
        QMainWindow::closeEvent(e);
    }

  private:
    void fitFrame() {
        const QSize extra = frameGeometry().size() - size();
        if (extra.width() < 0 || extra.height() < 0 || extra == QSize(0, 0)) return;
        const QSize client = outer_ - extra;
        if (client.isValid() && client != size()) setFixedSize(client);
    }

    Tulvenes& core_;
    bool current_ = true;
    QSize outer_;
    FormView* form_ = nullptr;
    QTimer frameTimer_;
    int framePolls_ = 0;
};

QPointer<HelpWindow>& theWindow() {
    static QPointer<HelpWindow> w;
    return w;
}

}  // namespace

QWidget* currentHelpWindow() { return theWindow().data(); }

void syncHelpWindow(Tulvenes& core, const std::vector<FormCommand>& commands) {
    QPointer<HelpWindow>& w = theWindow();
    const bool ours = w && w->core() == &core;
    if (!core.help.open) {
        // The core forgot its window (a new core, or a close it was told of).
        if (ours) {
            HelpWindow* old = w;
            w = nullptr;
            old->close();
        }
        return;
    }
    bool open = !ours, raise = false;
    for (const FormCommand& c : commands) {
        if (c.kind == FormCommand::Open) open = true;
        if (c.kind == FormCommand::BringToFront) raise = true;
    }
    if (!open) {
        w->sync();
        if (raise) w->comeForward();
        return;
    }
    if (w) {
        HelpWindow* old = w;
        w = nullptr;
        if (ours) old->supersede();
        old->close();
    }
    w = new HelpWindow(core);
    w->show();
    w->raise();
    w->activateWindow();
}
