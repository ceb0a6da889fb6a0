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

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

PixelBox boxOf(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }
QRect rectOf(const PixelBox& b) { return QRect(b.left, b.top, b.width(), b.height()); }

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
    : QMainWindow(&owner, Qt::Tool), core_(core), owner_(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(kMeasuresWindow);
    client_ = new QWidget(this);
    setCentralWidget(client_);
    FormViewHooks hooks;
    hooks.makeWidget = [this](const Control& c, QWidget* parent) -> QWidget* {
        if (c.name != nameOf(MeasuresControl::picGrafica)) return nullptr;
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
    rememberPlace();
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
    if (const QScreen* screen = owner_.screen()) placeBesideCaja(screen->availableGeometry());
}

void MeasuresWindow::placeBesideCaja(const QRect& screenArea) {
    MainWindowBoxes around;
    around.free = boxOf(screenArea);
    if (QWidget* c = owner_.caja()) around.caja = boxOf(globalRect(c));
    if (const QWidget* w = owner_.widget(nameOf(ControlId::frSolubilitat)))
        around.solubility = boxOf(globalRect(w));
    QRect temperature;
    for (ControlId id : kTemperatureControls)
        if (const QWidget* w = owner_.widget(nameOf(id))) temperature |= globalRect(w);
    if (temperature.isValid()) around.temperature = boxOf(temperature);
    for (const Control& c : core_.controls.all())
        if (const QWidget* w = c.container.empty() ? owner_.widget(c.name) : nullptr)
            around.controls.push_back(boxOf(globalRect(w)));
    // Where the pupil left it, while the program runs; else by the rule.
    const std::optional<PixelBox> client = core_.measures.place
                                               ? KeepInside(*core_.measures.place, around.free)
                                               : PlaceMeasuresWindow(around);
    if (!client) return;
    placing_ = true;
    setGeometry(rectOf(*client));
    placing_ = false;
}

void MeasuresWindow::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    rememberPlace();
}

void MeasuresWindow::rememberPlace() {
    if (!placing_ && isVisible()) core_.measures.place = boxOf(geometry());
}
