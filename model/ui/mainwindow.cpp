#include "model/ui/mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <exception>

#include "common/canvas.h"
#include "common/screenscale.h"
#include "common/ui/shapebox.h"
#include "model/tulvenes.h"
#include "model/ui/helpwindow.h"
#include "model/ui/measureswindow.h"

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// ---- Caja -------------------------------------------------------------------

CajaBox::CajaBox(Tulvenes& core, QWidget* parent) : PictureWidget(parent), core_(core) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRegion CajaBox::compose() {
    Canvas& picture = core_.world.scene.picture;
    return frame_.syncFor(*this, core_.ctl(ControlId::Caja).back, &picture.image(),
                          picture.takeDrawn(), core_.world.scene.circles, kTwipsPerPixel);
}

bool CajaBox::syncPicture() {
    const QRegion changed = compose();
    if (changed.isEmpty()) return false;
    update(changed);
    return true;
}

void CajaBox::paintEvent(QPaintEvent* e) {
    // A resize, a new screen or a change of the core can reach the paint
    // before the next sync does; what it changed beyond this paint follows.
    const QRegion changed = compose();
    QPainter p(this);
    frame_.paintExposed(*this, p, e->region(), changed);
}

void CajaBox::mousePressEvent(QMouseEvent* e) {
    int button = 0;
    if (e->button() == Qt::LeftButton) button = 1;
    if (e->button() == Qt::RightButton) button = 2;
    if (e->button() == Qt::MiddleButton) button = 4;
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    const QPointF pos = e->position();
    emit mouseDown(button, shift, static_cast<float>(pos.x() * kTwipsPerPixel),
                   static_cast<float>(pos.y() * kTwipsPerPixel));
}

// ---- Main window --------------------------------------------------------------

MainWindow::MainWindow(Tulvenes& core, QWidget* parent) : QMainWindow(parent), core_(core) {
    client_ = new QWidget(this);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    layout_ = new QWidget(client_);
    FormViewHooks hooks;
    hooks.makeWidget = [this](const Control& c, QWidget* parent) -> QWidget* {
        if (c.name != nameOf(ControlId::Caja)) return nullptr;
        caja_ = new CajaBox(core_, parent);
        connect(caja_, &CajaBox::mouseDown, this,
                [this](int b, int s, float x, float y) { cajaMouseDown(b, s, x, y); });
        return caja_;
    };
    hooks.event = [this](FormEvent e, const std::string& name) { formEvent(e, name); };
    hooks.scrolled = [this](const std::string& name, int value) {
        FormEventArgs a;
        a.value = value;
        formEvent(FormEvent::Change, name, a);
    };
    form_ = new FormView(core_, *this, layout_, std::move(hooks));
    placeLayout();
    syncAll();
    form_->orderFocusChain();
}

void MainWindow::formEvent(FormEvent e, const std::string& name, const FormEventArgs& args) {
    // The animation's tick is told apart: Caja's description waits.
    inTick_ = e == FormEvent::Timer && name == "tmrRellotge";
    // A rule that fails abandons this one event; the window carries on.
    if (core_.dispatch(e, name, args) != Dispatched::Dropped) {
        syncAll();
        runCommands();
    }
    inTick_ = false;
}

void MainWindow::runCommands() {
    std::vector<FormCommand> help;
    for (const FormCommand& c : core_.takeCommands()) {
        if (c.window == kHelpWindow) {
            help.push_back(c);
        } else if (c.window == kMeasuresWindow) {
            // Opened once, brought forward after.
            if (!measures_) {
                measures_ = new MeasuresWindow(core_, *this);
                measures_->show();
            }
            measures_->raise();
            measures_->activateWindow();
        } else if (c.kind == FormCommand::BringToFront) {
            comeForward();
        } else if (c.kind == FormCommand::Minimize) {
            showMinimized();
        }
    }
    syncHelpWindow(core_, help);
}

MeasuresWindow* MainWindow::measuresWindow() const { return measures_.data(); }

void MainWindow::menuClicked(const std::string& name) { formEvent(FormEvent::Menu, name); }

void MainWindow::buttonClicked(const std::string& name) { formEvent(FormEvent::Click, name); }

void MainWindow::animationTick() { formEvent(FormEvent::Timer, "tmrRellotge"); }

void MainWindow::scrollChanged(int value) {
    FormEventArgs a;
    a.value = value;
    formEvent(FormEvent::Change, "VScrollTemp", a);
}

void MainWindow::cajaMouseDown(int button, int shift, float x, float y) {
    formEvent(FormEvent::MouseDown, "Caja", {0, button, shift, x, y});
}

void MainWindow::comeForward() {
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    if (!e->isAccepted()) return;
    core_.dispatch(FormEvent::Close, "");
    if (QWidget* help = currentHelpWindow()) help->close();
    QCoreApplication::quit();
}

// ---- Sync --------------------------------------------------------------------

void MainWindow::syncAll() {
    QPalette pal = client_->palette();
    if (pal.color(QPalette::Window) != QColor::fromRgb(core_.back)) {
        pal.setColor(QPalette::Window, QColor::fromRgb(core_.back));
        client_->setPalette(pal);
    }
    form_->sync();
    syncCaja();
    syncCajaDescription();
}

void MainWindow::syncCajaDescription() {
    // A screen reader hears what the picture shows when it changes, but the
    // running animation refreshes it at most once a second.
    if (!caja_) return;
    if (inTick_ && describedAt_.isValid() && describedAt_.elapsed() < 1000) return;
    describedAt_.start();
    const QString d = qs(core_.CajaDescription());
    if (caja_->accessibleDescription() != d) caja_->setAccessibleDescription(d);
}

void MainWindow::syncCaja() {
    if (caja_ && caja_->syncPicture()) ++cajaRepaints_;
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    placeLayout();
}

void MainWindow::placeLayout() {
    // The scaled layout is centred in the window's outer area, which on the
    // screens the layout's factor is exact for is the layout's own: there it
    // stays at the corner, as laid out.
    const QSize outer = frameGeometry().size();
    const LayoutOrigin o = CentredOrigin(outer.width() * kTwipsPerPixel,
                                         outer.height() * kTwipsPerPixel, core_.world.ScaleFactor);
    const QPoint at(twipsToPx(o.left), twipsToPx(o.top));
    layout_->setGeometry(QRect(at, client_->size() - QSize(at.x(), at.y())));
}
