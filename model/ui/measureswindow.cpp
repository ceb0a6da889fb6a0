#include "model/ui/measureswindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <array>
#include <exception>

#include "common/twips.h"
#include "common/ui/drawingpainter.h"
#include "model/tulvenes.h"
#include "model/ui/mainwindow.h"

namespace {

// The size the window takes where there is room for it.
constexpr int kPreferredWidth = 460, kPreferredHeight = 680;
// Room for the window manager's frame around the window.
constexpr int kFrameAllowance = 8, kTitleAllowance = 32;
// Narrower than this, the window leaves the temperature control uncovered
// only at the cost of its graph.
constexpr int kComfortableWidth = 340;
// Beside every control of the main window, it may be this narrow.
constexpr int kNarrowWidth = 300;

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

}  // namespace

GraphBox::GraphBox(const Tulvenes& core, QWidget* parent) : PictureWidget(parent), core_(core) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool GraphBox::syncGraph() {
    if (painted_ && shown_ == core_.measures.graph) return false;
    update();
    return true;
}

void GraphBox::paintEvent(QPaintEvent*) {
    shown_ = core_.measures.graph;
    painted_ = true;
    QPainter p(this);
    paintDrawing(p, SolubilityGraph(shown_, width(), height()));
}

MeasuresWindow::MeasuresWindow(Tulvenes& core, MainWindow& owner)
    : QMainWindow(&owner, Qt::Window), core_(core), owner_(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(kMeasuresWindow);
    client_ = new QWidget(this);
    setCentralWidget(client_);
    FormViewHooks hooks;
    hooks.makeWidget = [this](const Control& c, QWidget* parent) -> QWidget* {
        if (c.name != "picGrafica") return nullptr;
        graph_ = new GraphBox(core_, parent);
        return graph_;
    };
    hooks.event = [this](FormEvent e, const std::string& name) { formEvent(e, name); };
    form_ = new FormView(core_.measures, *this, client_, std::move(hooks));
    placeBesideCaja();
    layoutForm();
    sync();
    form_->orderFocusChain();
}

void MeasuresWindow::formEvent(FormEvent e, const std::string& name) {
    // A failed reading abandons this one event; the window carries on.
    if (core_.measures.dispatch(e, name) == Dispatched::Dropped) return;
    sync();
}

void MeasuresWindow::sync() {
    form_->sync();
    if (graph_ && graph_->isVisible() && graph_->syncGraph()) ++graphRepaints_;
}

void MeasuresWindow::layoutForm() {
    core_.measures.Layout(static_cast<float>(client_->width() * kTwipsPerPixel),
                          static_cast<float>(client_->height() * kTwipsPerPixel));
}

void MeasuresWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    layoutForm();
    sync();
    if (graph_) graph_->update();
}

void MeasuresWindow::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    if (!e->isAccepted()) return;
    core_.measures.dispatch(FormEvent::Close, "");
}

void MeasuresWindow::placeBesideCaja() {
    const QScreen* screen = owner_.screen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    QRect caja = free;
    if (QWidget* c = owner_.caja()) caja = globalRect(c).intersected(free);
    // Where the screen is wide enough, the window covers none of the main
    // window's controls (beside all of them, right or left), or at least
    // leaves the temperature control in view.
    QRect all, temperature;
    for (const Control& c : core_.controls.all())
        if (const QWidget* w = c.container.empty() ? owner_.widget(c.name) : nullptr)
            all |= globalRect(w);
    for (ControlId id : kTemperatureControls)
        if (const QWidget* w = owner_.widget(nameOf(id))) temperature |= globalRect(w);
    const auto fits = [&](const QRect& strip, int width) {
        const QRect room =
            strip.adjusted(kFrameAllowance, kTitleAllowance, -kFrameAllowance, -kFrameAllowance);
        if (!room.isValid() || room.width() < width) return false;
        const QSize size = room.size().boundedTo(QSize(kPreferredWidth, kPreferredHeight));
        // Next to what it stands beside.
        const int left =
            strip.left() == free.left() ? room.right() + 1 - size.width() : room.left();
        setGeometry(QRect(QPoint(left, room.top()), size));
        return true;
    };
    if (all.isValid() && all.left() <= caja.left()) {
        if (fits(QRect(QPoint(all.right() + 1, free.top()), free.bottomRight()), kNarrowWidth))
            return;
        if (fits(QRect(free.topLeft(), QPoint(all.left() - 1, free.bottom())), kNarrowWidth))
            return;
    }
    if (temperature.isValid() && temperature.left() > caja.right() &&
        fits(QRect(QPoint(temperature.right() + 1, free.top()), free.bottomRight()),
             kComfortableWidth))
        return;
    // The four strips of the free area around Caja; the window takes the
    // largest, as much of it as it wants.
    const std::array<QRect, 4> rooms = {
        QRect(QPoint(caja.right() + 1, free.top()), free.bottomRight()),
        QRect(free.topLeft(), QPoint(caja.left() - 1, free.bottom())),
        QRect(QPoint(free.left(), caja.bottom() + 1), free.bottomRight()),
        QRect(free.topLeft(), QPoint(free.right(), caja.top() - 1)),
    };
    QRect best;
    for (const QRect& r : rooms) {
        const QRect inner =
            r.adjusted(kFrameAllowance, kTitleAllowance, -kFrameAllowance, -kFrameAllowance);
        if (!inner.isValid()) continue;
        const QSize s = inner.size().boundedTo(QSize(kPreferredWidth, kPreferredHeight));
        if (!best.isValid() || s.width() * s.height() > best.width() * best.height())
            best = QRect(inner.topLeft(), s);
    }
    if (best.isValid()) setGeometry(best);
}
