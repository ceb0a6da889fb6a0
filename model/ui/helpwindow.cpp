#include "model/ui/helpwindow.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include "common/ui/formview.h"
#include "model/texts.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"

namespace {

// A tall, narrow window at the right of the screen with the program's own
// instructions in an ordinary editable text box. Closing it unloads it: what
// the pupil typed is lost, and the next one starts afresh.
class HelpWindow : public QWidget {
  public:
    HelpWindow(Tulvenes& core)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
          core_(core) {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName("frmAjuda");
        setWindowTitle(QString::fromUtf8(texts::kHelpCaption));
        const HelpWindowState& h = core.help;
        outer_ = QSize(twipsToPx(h.width), twipsToPx(h.height));
        move(twipsToPx(h.left), twipsToPx(h.top));
        setFixedSize(outer_);

        text_ = new QPlainTextEdit(this);
        text_->setObjectName("txtAjuda");
        text_->setGeometry(0, 0, twipsToPx(h.textWidth), twipsToPx(h.textHeight));
        text_->setFont(formFont("Arial", h.fontSize, false, false));
        QPalette pal = text_->palette();
        pal.setColor(QPalette::Base, QColor(250, 235, 255));
        text_->setPalette(pal);
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The widget keeps lines apart by itself; CR LF becomes its line break.
        text_->setPlainText(QString::fromStdString(h.text).replace("\r\n", "\n"));
        text_->moveCursor(QTextCursor::Start);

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

    void comeForward() {
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
    }

  protected:
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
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
        QWidget::moveEvent(e);
        fitFrame();
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        fitFrame();
    }

    void closeEvent(QCloseEvent* e) override {
        if (current_) core_.HelpClosed();
        QWidget::closeEvent(e);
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
    QPlainTextEdit* text_ = nullptr;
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
    const HelpWindowState& h = core.help;
    const bool ours = w && w->core() == &core;
    if (!h.open) {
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
