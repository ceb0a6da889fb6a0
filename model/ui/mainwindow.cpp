#include "model/ui/mainwindow.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <exception>

#include "common/canvas.h"
#include "common/screenscale.h"
#include "common/ui/accesskeys.h"
#include "common/ui/qtimage.h"
#include "common/ui/shapebox.h"
#include "model/tulvenes.h"
#include "model/ui/helpwindow.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QFont fontOf(const Control& c) {
    QFont f;
    // Where the named family is missing, a sans serif of Arial's metrics
    // keeps texts within the places they were laid out for.
    f.setFamilies({qs(c.font), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // Points at 96 dots per inch, like every other length here.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(c.fontSize * 96.0 / 72.0))));
    f.setBold(c.bold);
    f.setItalic(c.italic);
    return f;
}

Qt::Alignment alignOf(Align a) {
    switch (a) {
        case Align::Right:
            return Qt::AlignRight;
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

bool sameLook(const Control& a, const Control& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.bold == b.bold &&
           a.italic == b.italic && a.fore == b.fore && a.back == b.back && a.hasBack == b.hasBack &&
           a.align == b.align && a.border == b.border;
}

bool samePlace(const Control& a, const Control& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// A label sized to its text within its width, with as many lines as it
// needs. Our fonts can be wider than the ones the layout was made for: a text
// that fits on one line inside the container takes the width of that line;
// only one that would leave the container wraps, at the container's edge.
QRect wrappedLabelRect(const QWidget* w, const Control& c) {
    const int left = twipsToPx(c.left), top = twipsToPx(c.top);
    int width = std::max(1, twipsToPx(c.width));
    const int oneLine = w->heightForWidth(1 << 20);
    if (const QWidget* box = w->parentWidget(); box && w->heightForWidth(width) > oneLine) {
        const int room = box->width() - left;
        if (room > width && w->heightForWidth(room) <= oneLine) {
            // The narrowest width that keeps the one line.
            int lo = width, hi = room;
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                (w->heightForWidth(mid) <= oneLine ? hi : lo) = mid;
            }
            width = hi;
        } else {
            width = std::max(width, room);
        }
    }
    return QRect(left, top, width, w->heightForWidth(width));
}

// A widget that shows plainly when it has the keyboard's focus: a ring of
// the highlight colour inside its edge (the toolkit's scroll bars show no
// focus at all, its buttons hardly any).
template <class Base>
class FocusRing : public Base {
  public:
    using Base::Base;

  protected:
    void paintEvent(QPaintEvent* e) override {
        Base::paintEvent(e);
        if (!this->hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(this->palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(this->rect()).adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        this->update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        this->update();
    }
};

// A vertical scroll bar that can show its value mirrored (the core's bar that
// reads its highest value at the top).
class ScrollBarWidget : public FocusRing<QScrollBar> {
  public:
    explicit ScrollBarWidget(QWidget* parent) : FocusRing(Qt::Vertical, parent) {
        setFocusPolicy(Qt::StrongFocus);
    }

    bool mirrored = false;
    /// The value the control has for a value the widget shows, and back.
    int valueOf(int shown) const { return mirrored ? minimum() + maximum() - shown : shown; }
};

// What a screen reader reads of that bar: the control's value, not the
// mirrored one the widget holds.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit ScrollBarAccessible(ScrollBarWidget* bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar), bar_(bar) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(bar_->valueOf(bar_->value()));
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return bar_->valueOf(bar_->value()); }
    void setCurrentValue(const QVariant& v) override { bar_->setValue(bar_->valueOf(v.toInt())); }
    QVariant maximumValue() const override { return bar_->maximum(); }
    QVariant minimumValue() const override { return bar_->minimum(); }
    QVariant minimumStepSize() const override { return bar_->singleStep(); }

  private:
    ScrollBarWidget* bar_;
};

QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    if (auto* bar = dynamic_cast<ScrollBarWidget*>(object)) return new ScrollBarAccessible(bar);
    // Caja is a picture, not an empty filler.
    if (auto* caja = dynamic_cast<CajaBox*>(object))
        return new QAccessibleWidget(caja, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

// ---- Caja -------------------------------------------------------------------

CajaBox::CajaBox(Tulvenes& core, QWidget* parent) : QWidget(parent), core_(core) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRegion CajaBox::compose() {
    frame_.setGeometry(size(), devicePixelRatioF());
    Canvas& picture = core_.CajaPicture;
    const QImage shown = asQImage(picture.image());
    return frame_.sync(core_.ctl("Caja").back, &shown, picture.takeDirty(), core_.Cercle,
                       kTwipsPerPixel);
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
    frame_.paint(p, e->region());
    if (const QRegion rest = changed - e->region(); !rest.isEmpty()) update(rest);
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
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    useClearAccessKeys(menuBar());
    buildMenus();
    buildControls();
    placeLayout();

    tmrRellotge_.setTimerType(Qt::PreciseTimer);
    connect(&tmrRellotge_, &QTimer::timeout, this, [this] { animationTick(); });
    connect(&crono_, &QTimer::timeout, this, [this] { dispatch([this] { core_.Crono_Timer(); }); });
    syncAll();
    orderFocusChain();
}

void MainWindow::orderFocusChain() {
    // The controls the keyboard reaches, in reading order: by their top, then
    // by their left, as they lie in the window.
    std::vector<std::pair<QPoint, QWidget*>> chain;
    for (const Control& c : core_.controls.all()) {
        QWidget* w = widget(c.name);
        if (w && (w->focusPolicy() & Qt::TabFocus)) chain.push_back({w->mapTo(this, QPoint()), w});
    }
    std::stable_sort(chain.begin(), chain.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    for (size_t k = 1; k < chain.size(); ++k) setTabOrder(chain[k - 1].second, chain[k].second);
}

template <typename F>
void MainWindow::dispatch(F&& handler) {
    if (busy_) return;
    busy_ = true;
    try {
        handler();
    } catch (const std::exception&) {
        // A rule that fails abandons this one event; the window carries on.
    }
    busy_ = false;
    syncAll();
    syncHelpWindow(core_);
}

void MainWindow::menuClicked(const std::string& name) {
    dispatch([&] { core_.onMenu(name); });
}

void MainWindow::buttonClicked(const std::string& name) {
    dispatch([&] { core_.onButton(name); });
}

void MainWindow::animationTick() {
    inTick_ = true;
    dispatch([this] { core_.tmrRellotge_Timer(); });
    inTick_ = false;
}

void MainWindow::scrollChanged(int value) {
    dispatch([&] { core_.SetScrollTemp(value); });
}

void MainWindow::cajaMouseDown(int button, int shift, float x, float y) {
    dispatch([&] { core_.Caja_MouseDown(button, shift, x, y); });
}

QAction* MainWindow::action(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QWidget* MainWindow::widget(const std::string& name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

void MainWindow::comeForward() {
    if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    // A text box with the focus would take Ctrl+A for itself; an enabled
    // menu item with that shortcut comes first, as the pupil expects.
    if (e->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys(static_cast<QKeyEvent*>(e)->keyCombination());
        for (const auto& [name, a] : actions_)
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == keys) return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    if (!e->isAccepted()) return;
    if (QWidget* help = currentHelpWindow()) help->close();
    QCoreApplication::quit();
}

// ---- Building ----------------------------------------------------------------

void MainWindow::buildMenus() {
    for (const MenuItem& top : core_.menus) {
        if (top.children.empty()) {
            QAction* a = menuBar()->addAction(qs(top.caption));
            actions_[top.name] = a;
            const std::string name = top.name;
            connect(a, &QAction::triggered, this, [this, name] { menuClicked(name); });
            continue;
        }
        QMenu* m = menuBar()->addMenu(qs(top.caption));
        actions_[top.name] = m->menuAction();
        for (const MenuItem& child : top.children) addMenuItems(m, child);
    }
}

void MainWindow::addMenuItems(QMenu* into, const MenuItem& item) {
    if (!item.children.empty()) {
        QMenu* sub = into->addMenu(qs(item.caption));
        actions_[item.name] = sub->menuAction();
        for (const MenuItem& child : item.children) addMenuItems(sub, child);
        return;
    }
    QAction* a = into->addAction(qs(item.caption));
    if (!item.shortcut.empty()) a->setShortcut(QKeySequence(qs(item.shortcut)));
    actions_[item.name] = a;
    const std::string name = item.name;
    connect(a, &QAction::triggered, this, [this, name] { menuClicked(name); });
}

void MainWindow::buildControls() {
    for (const Control& c : core_.controls.all()) {
        QWidget* parent = layout_;
        if (!c.container.empty() && widgets_.count(c.container)) parent = widgets_[c.container];
        QWidget* w = nullptr;
        const std::string name = c.name;
        switch (c.kind) {
            case ControlKind::Label: {
                auto* l = new QLabel(parent);
                l->setTextFormat(Qt::PlainText);
                l->setWordWrap(c.wordWrap || !c.autoSize);
                w = l;
                break;
            }
            case ControlKind::TextBox: {
                auto* t = new QLineEdit(parent);
                t->installEventFilter(this);
                // What the pupil types stays in the box's text.
                connect(t, &QLineEdit::textEdited, this, [this, name](const QString& s) {
                    core_.ctl(name).text = s.toStdString();
                    applied_[name].text = core_.ctl(name).text;
                });
                w = t;
                break;
            }
            case ControlKind::Frame:
                w = new QGroupBox(parent);
                break;
            case ControlKind::PictureBox:
                if (name == "Caja") {
                    caja_ = new CajaBox(core_, parent);
                    connect(caja_, &CajaBox::mouseDown, this,
                            [this](int b, int s, float x, float y) { cajaMouseDown(b, s, x, y); });
                    w = caja_;
                } else {
                    w = new QWidget(parent);
                }
                break;
            case ControlKind::Button: {
                auto* b = new FocusRing<QPushButton>(parent);
                // Reached with Tab; Space and Enter press it.
                b->setFocusPolicy(Qt::StrongFocus);
                b->setAutoDefault(true);
                connect(b, &QPushButton::clicked, this, [this, name] { buttonClicked(name); });
                w = b;
                break;
            }
            case ControlKind::VScrollBar: {
                auto* s = new ScrollBarWidget(parent);
                s->setSingleStep(1);
                s->setPageStep(1);
                connect(s, &QScrollBar::valueChanged, this, [this, s](int v) {
                    if (syncing_) return;
                    scrollChanged(s->valueOf(v));
                });
                w = s;
                break;
            }
            case ControlKind::Shape:
                w = new QWidget(parent);
                break;
        }
        w->setObjectName(qs(name));
        widgets_[name] = w;
        // Force the first sync to apply every property.
        Control none;
        none.name = name;
        none.visible = !c.visible;
        none.enabled = !c.enabled;
        none.left = none.top = none.width = none.height = -1;
        none.text = c.text + "\x01";
        none.font.clear();
        none.min = c.min + 1;
        none.value = c.value + 1;
        applied_[name] = none;
    }
}

// ---- Sync --------------------------------------------------------------------

void MainWindow::syncAll() {
    syncing_ = true;
    if (captionShown_ != core_.caption) {
        captionShown_ = core_.caption;
        setWindowTitle(qs(core_.caption));
    }
    QPalette pal = client_->palette();
    if (pal.color(QPalette::Window) != QColor::fromRgb(core_.windowBack)) {
        pal.setColor(QPalette::Window, QColor::fromRgb(core_.windowBack));
        client_->setPalette(pal);
    }
    syncMenus(core_.menus, true);
    // Containers first: they are created before what they hold.
    for (const Control& c : core_.controls.all()) syncControl(c);
    syncTimer(tmrRellotge_, core_.tmrRellotge, appliedAnim_);
    syncTimer(crono_, core_.Crono, appliedCrono_);
    syncCaja();
    syncCajaDescription();
    syncing_ = false;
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

void MainWindow::syncMenus(const std::vector<MenuItem>& items, bool parentsEnabled) {
    for (const MenuItem& m : items) {
        QAction* a = action(m.name);
        if (!a) continue;
        // The caption as last set: comparing it costs no conversion, which
        // matters when this runs after every tick.
        std::string& shown = captionsShown_[a];
        if (shown != m.caption) {
            shown = m.caption;
            a->setText(qs(m.caption));
        }
        if (a->isVisible() != m.visible) a->setVisible(m.visible);
        if (m.children.empty()) {
            // A leaf inside a disabled menu is disabled too, so that its
            // shortcut does nothing.
            const bool enabled = m.enabled && parentsEnabled;
            if (a->isEnabled() != enabled) a->setEnabled(enabled);
            if (a->isCheckable() != m.checked) a->setCheckable(m.checked);
            if (a->isChecked() != m.checked) a->setChecked(m.checked);
        } else {
            if (a->isEnabled() != m.enabled) a->setEnabled(m.enabled);
            syncMenus(m.children, parentsEnabled && m.enabled && m.visible);
        }
    }
}

void MainWindow::syncControl(const Control& c) {
    auto wit = widgets_.find(c.name);
    if (wit == widgets_.end()) return;  // added after the window was built
    QWidget* w = wit->second;
    Control& was = applied_[c.name];

    if (!sameLook(c, was)) {
        w->setFont(fontOf(c));
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, QColor::fromRgb(c.fore));
        pal.setColor(QPalette::Text, QColor::fromRgb(c.fore));
        pal.setColor(QPalette::ButtonText, QColor::fromRgb(c.fore));
        if (c.hasBack) {
            pal.setColor(QPalette::Window, QColor::fromRgb(c.back));
            pal.setColor(QPalette::Button, QColor::fromRgb(c.back));
        }
        w->setPalette(pal);
        if (c.kind != ControlKind::TextBox && c.kind != ControlKind::Button &&
            c.kind != ControlKind::VScrollBar)
            w->setAutoFillBackground(c.hasBack);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setAlignment(alignOf(c.align) | Qt::AlignTop);
            l->setFrameStyle(c.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        }
        if (auto* t = qobject_cast<QLineEdit*>(w))
            t->setAlignment(alignOf(c.align) | Qt::AlignVCenter);
        if (c.kind == ControlKind::PictureBox && caja_ == w) caja_->update();
    }
    if (c.text != was.text) {
        const QString t = qs(c.text);
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            if (e->text() != t) e->setText(t);
        if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(t);
        if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(t);
    }
    if (c.accessibleName != was.accessibleName) w->setAccessibleName(qs(c.accessibleName));
    if (c.accessibleDescription != was.accessibleDescription)
        w->setAccessibleDescription(qs(c.accessibleDescription));
    if (!samePlace(c, was) || (c.autoSize && (c.text != was.text || !sameLook(c, was)))) {
        if (c.autoSize && c.wordWrap) {
            w->setGeometry(wrappedLabelRect(w, c));
        } else if (c.autoSize) {
            w->move(twipsToPx(c.left), twipsToPx(c.top));
            w->adjustSize();
        } else {
            w->setGeometry(twipsToPx(c.left), twipsToPx(c.top), twipsToPx(c.width),
                           twipsToPx(c.height));
        }
    }
    if (c.kind == ControlKind::VScrollBar) {
        auto* s = static_cast<ScrollBarWidget*>(w);
        s->mirrored = c.min > c.max;
        // The toolkit's bar grows downwards; a bar whose value falls towards
        // the bottom shows the mirrored value, so that its arrows, wheel and
        // keys still move the way they point. The widget's own value is
        // checked too: a move the core never saw (dropped while another event
        // ran) is undone.
        const int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        if (s->minimum() != lo || s->maximum() != hi) s->setRange(lo, hi);
        const int shown = c.min > c.max ? c.min + c.max - c.value : c.value;
        if (s->value() != shown) s->setValue(shown);
    }
    if (c.enabled != was.enabled) w->setEnabled(c.enabled);
    if (c.visible != was.visible) w->setVisible(c.visible);
    was = c;
}

void MainWindow::syncTimer(QTimer& t, const TimerState& s, TimerState& applied) {
    if (s.interval == applied.interval && s.enabled == applied.enabled) return;
    // A timer without interval does not run.
    if (s.enabled && s.interval > 0) {
        t.start(s.interval);
    } else {
        t.stop();
    }
    applied = s;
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
                                         outer.height() * kTwipsPerPixel, core_.ScaleFactor);
    const QPoint at(twipsToPx(o.left), twipsToPx(o.top));
    layout_->setGeometry(QRect(at, client_->size() - QSize(at.x(), at.y())));
}
