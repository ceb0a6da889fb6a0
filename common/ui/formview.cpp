#include "common/ui/formview.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/i18n.h"
#include "common/twips.h"
#include "common/ui/accesskeys.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
// What the pupil sees of a text the core wrote in Catalan: its translation in
// the language in use (common/i18n.h), looked up here for every window alike.
QString shown(const std::string& catalan) { return QString::fromUtf8(i18n::tr(catalan.c_str())); }
// A box the pupil types into shows what is typed, as it is.
bool typedInto(const Control& c) {
    return c.kind == ControlKind::TextBox && !c.readOnly && !c.multiLine;
}

// A text box of several lines keeps CR LF between them; the widget breaks
// lines by itself.
std::string textOf(const QString& lines) {
    return QString(lines).replace('\n', "\r\n").toStdString();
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

// A label. A label of fixed size gives its single-line border's line from its
// inside, as a framed box does; on one sized to its text the border is drawn
// over its edge, so that the text stays where it is when the border comes
// and goes.
class LabelWidget : public MouseReporting<QLabel> {
  public:
    LabelWidget(QWidget* parent, Report report, std::string name, bool reportMouse)
        : MouseReporting(parent, std::move(report), std::move(name)), reportMouse_(reportMouse) {
        setMouseTracking(reportMouse);
    }
    bool borderOver = false;  ///< the border drawn over the edge

  protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!borderOver) return;
        QPainter p(this);
        paintBorder(*this, p, palette().color(QPalette::WindowText));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (reportMouse_) return MouseReporting::mouseMoveEvent(e);
        QLabel::mouseMoveEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (reportMouse_) return MouseReporting::mousePressEvent(e);
        QLabel::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (reportMouse_) return MouseReporting::mouseReleaseEvent(e);
        QLabel::mouseReleaseEvent(e);
    }

  private:
    bool reportMouse_;
};

// A vertical scroll bar that can show its value mirrored (the form's bar that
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
    // Picture boxes are pictures, not empty fillers.
    if (auto* picture = dynamic_cast<PictureWidget*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

QFont formFont(const std::string& family, float points, bool bold, bool italic) {
    QFont f;
    // Where the named family is missing, a sans serif of Arial's metrics
    // keeps texts within the places they were laid out for.
    f.setFamilies({qs(family), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    f.setItalic(italic);
    // Where the heavy family is missing, its fallback keeps the weight.
    if (family.find("Black") != std::string::npos) f.setWeight(QFont::Black);
    return f;
}

void paintBorder(QWidget& w, QPainter& p, const QColor& colour) {
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    p.drawRect(w.rect().adjusted(0, 0, -1, -1));
}

FormView::FormView(Form& form, QMainWindow& window, QWidget* controlsParent, FormViewHooks hooks)
    : QObject(&window), form_(form), window_(window), hooks_(std::move(hooks)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    buildMenus();
    buildControls(controlsParent);
    for (const auto& [name, state] : form_.timers) {
        Timer& t = timers_[name];
        t.timer = std::make_unique<QTimer>();
        t.timer->setTimerType(Qt::PreciseTimer);
        const std::string n = name;
        connect(t.timer.get(), &QTimer::timeout, this, [this, n] {
            // A tick still queued for a timer the form has stopped (while a
            // message box waits, say) is dropped.
            auto it = form_.timers.find(n);
            if (it == form_.timers.end() || !it->second->enabled) return;
            hooks_.event(FormEvent::Timer, n);
        });
    }
}

FormView::~FormView() = default;

QWidget* FormView::widget(const std::string& name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

QAction* FormView::action(const std::string& name) const {
    auto it = menuActions_.find(name);
    return it == menuActions_.end() ? nullptr : it->second.action;
}

QTimer* FormView::timer(const std::string& name) const {
    auto it = timers_.find(name);
    return it == timers_.end() ? nullptr : it->second.timer.get();
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
    // A text box with the focus would take Ctrl+A for itself; an enabled
    // menu item with that shortcut comes first, as the pupil expects.
    if (e->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys(static_cast<QKeyEvent*>(e)->keyCombination());
        for (const auto& [name, m] : menuActions_) {
            const QAction* a = m.action;
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == keys) return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

void FormView::orderFocusChain() {
    // The controls the keyboard reaches, in reading order: by their top, then
    // by their left, as they lie in the window.
    std::vector<std::pair<QPoint, QWidget*>> chain;
    for (const Control& c : form_.controls.all()) {
        QWidget* w = widget(c.name);
        if (w && (w->focusPolicy() & Qt::TabFocus))
            chain.push_back({w->mapTo(&window_, QPoint()), w});
    }
    std::stable_sort(chain.begin(), chain.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    for (size_t k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1].second, chain[k].second);
}

// ---- Building ----------------------------------------------------------------

void FormView::buildMenus() {
    if (form_.menus.empty()) return;
    QMenuBar* bar = window_.menuBar();
    useClearAccessKeys(bar);
    for (const MenuItem& top : form_.menus) addMenuItem(bar, top);
}

// Into a menu bar or a menu: both add actions and submenus alike.
template <class Into>
void FormView::addMenuItem(Into* into, const MenuItem& item) {
    if (!item.children.empty()) {
        QMenu* sub = into->addMenu(shown(item.caption));
        menuActions_[item.name] = {sub->menuAction(), item.caption};
        for (const MenuItem& child : item.children) addMenuItem(sub, child);
        return;
    }
    QAction* a = into->addAction(shown(item.caption));
    if (!item.shortcut.empty()) a->setShortcut(QKeySequence(qs(item.shortcut)));
    menuActions_[item.name] = {a, item.caption};
    const std::string name = item.name;
    connect(a, &QAction::triggered, this, [this, name] { hooks_.event(FormEvent::Menu, name); });
}

void FormView::buildControls(QWidget* layout) {
    auto report = [this](FormEvent e, const std::string& n) { hooks_.event(e, n); };
    for (const Control& c : form_.controls.all()) {
        QWidget* parent = layout;
        if (!c.container.empty() && widgets_.count(c.container)) parent = widgets_[c.container];
        const std::string name = c.name;
        QWidget* w = hooks_.makeWidget ? hooks_.makeWidget(c, parent) : nullptr;
        if (!w) {
            switch (c.kind) {
                case ControlKind::Label: {
                    auto* l = new LabelWidget(parent, report, name, hooks_.labelsReportMouse);
                    l->setTextFormat(Qt::PlainText);
                    if (!hooks_.labelsSizedByForm) l->setWordWrap(c.wordWrap || !c.autoSize);
                    w = l;
                    break;
                }
                case ControlKind::TextBox: {
                    if (c.multiLine) {
                        auto* t = new QPlainTextEdit(parent);
                        t->installEventFilter(this);
                        t->setVerticalScrollBarPolicy(c.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAlwaysOff);
                        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                        connect(t, &QPlainTextEdit::textChanged, this, [this, t, name] {
                            if (syncing_) return;
                            form_.controls[name].text = textOf(t->toPlainText());
                            applied_[name].text = form_.controls[name].text;
                        });
                        w = t;
                        break;
                    }
                    auto* t = new QLineEdit(parent);
                    t->installEventFilter(this);
                    // What the pupil types stays in the box's text.
                    connect(t, &QLineEdit::textEdited, this, [this, name](const QString& s) {
                        form_.controls[name].text = s.toStdString();
                        applied_[name].text = form_.controls[name].text;
                    });
                    w = t;
                    break;
                }
                case ControlKind::Frame:
                    w = new QGroupBox(parent);
                    break;
                case ControlKind::PictureBox:
                    w = new QWidget(parent);
                    break;
                case ControlKind::Button: {
                    auto* b = new FocusRing<QPushButton>(parent);
                    // Reached with Tab; Space and Enter press it.
                    b->setFocusPolicy(Qt::StrongFocus);
                    b->setAutoDefault(true);
                    connect(b, &QPushButton::clicked, this,
                            [this, name] { hooks_.event(FormEvent::Click, name); });
                    w = b;
                    break;
                }
                case ControlKind::VScrollBar: {
                    auto* s = new ScrollBarWidget(parent);
                    s->setSingleStep(1);
                    s->setPageStep(1);
                    connect(s, &QScrollBar::valueChanged, this, [this, s, name](int v) {
                        if (syncing_ || !hooks_.scrolled) return;
                        hooks_.scrolled(name, s->valueOf(v));
                    });
                    w = s;
                    break;
                }
                case ControlKind::Shape:
                    w = new QWidget(parent);
                    w->setAttribute(Qt::WA_TransparentForMouseEvents);
                    break;
            }
        }
        w->setObjectName(qs(name));
        widgets_[name] = w;
        // Force the first sync to apply every property.
        Control none;
        none.visible = !c.visible;
        none.enabled = !c.enabled;
        none.readOnly = !c.readOnly;
        none.left = none.top = none.width = none.height = -1;
        none.text = c.text + "\x01";
        none.font.clear();
        none.accessibleName = c.accessibleName + "\x01";
        none.accessibleDescription = c.accessibleDescription + "\x01";
        applied_[name] = none;
    }
}

// ---- Sync --------------------------------------------------------------------

void FormView::sync() {
    syncing_ = true;
    if (!captionApplied_ || captionShown_ != form_.caption) {
        captionApplied_ = true;
        captionShown_ = form_.caption;
        window_.setWindowTitle(shown(form_.caption));
    }
    syncMenus(form_.menus, true);
    // Containers first: they are created before what they hold.
    for (const Control& c : form_.controls.all()) syncControl(c);
    syncTimers();
    syncing_ = false;
}

void FormView::syncMenus(const std::vector<MenuItem>& items, bool parentsEnabled) {
    for (const MenuItem& m : items) {
        auto it = menuActions_.find(m.name);
        if (it == menuActions_.end()) continue;
        QAction* a = it->second.action;
        // The caption as last set: comparing it costs no conversion, which
        // matters when this runs after every tick.
        std::string& last = it->second.caption;
        if (last != m.caption) {
            last = m.caption;
            a->setText(shown(m.caption));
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

void FormView::syncControl(const Control& c) {
    auto wit = widgets_.find(c.name);
    if (wit == widgets_.end()) return;  // added after the window was built
    QWidget* w = wit->second;
    Control& was = applied_[c.name];

    if (!sameLook(c, was)) {
        w->setFont(formFont(c.font, c.fontSize, c.bold, c.italic));
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, QColor::fromRgb(c.fore));
        pal.setColor(QPalette::Text, QColor::fromRgb(c.fore));
        // A disabled button keeps the toolkit's grey caption, so that it
        // looks as unavailable as it is.
        pal.setColor(QPalette::Active, QPalette::ButtonText, QColor::fromRgb(c.fore));
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, QColor::fromRgb(c.fore));
        if (c.hasBack && c.kind == ControlKind::TextBox) {
            // Behind the text only: its scroll bar keeps the toolkit's colours.
            pal.setColor(QPalette::Base, QColor::fromRgb(c.back));
        } else if (c.hasBack) {
            pal.setColor(QPalette::Window, QColor::fromRgb(c.back));
            pal.setColor(QPalette::Button, QColor::fromRgb(c.back));
        }
        w->setPalette(pal);
        if (c.kind != ControlKind::TextBox && c.kind != ControlKind::Button &&
            c.kind != ControlKind::VScrollBar)
            w->setAutoFillBackground(c.hasBack);
        if (auto* l = dynamic_cast<LabelWidget*>(w)) {
            // A label the form measured holds its line centred in the height
            // measured for it; the others start at their top.
            l->setAlignment(alignOf(c.align) |
                            (hooks_.labelsSizedByForm ? Qt::AlignVCenter : Qt::AlignTop));
            l->borderOver = c.border && c.autoSize;
            l->setFrameStyle(c.border && !c.autoSize ? QFrame::Box | QFrame::Plain
                                                     : QFrame::NoFrame);
        }
        if (auto* t = qobject_cast<QLineEdit*>(w))
            t->setAlignment(alignOf(c.align) | Qt::AlignVCenter);
        w->update();
    }
    if (c.text != was.text) {
        const QString t = typedInto(c) ? qs(c.text) : shown(c.text);
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            if (e->text() != t) e->setText(t);
        if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(t);
        if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(t);
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            if (const QString lines = QString(t).replace("\r\n", "\n"); e->toPlainText() != lines) {
                e->setPlainText(lines);
                e->moveCursor(QTextCursor::Start);
            }
        }
    }
    if (c.accessibleName != was.accessibleName) w->setAccessibleName(shown(c.accessibleName));
    if (c.accessibleDescription != was.accessibleDescription)
        w->setAccessibleDescription(shown(c.accessibleDescription));
    const bool sizedHere = c.autoSize && !hooks_.labelsSizedByForm;
    if (!samePlace(c, was) || (sizedHere && (c.text != was.text || !sameLook(c, was)))) {
        if (sizedHere && c.wordWrap) {
            w->setGeometry(wrappedLabelRect(w, c));
        } else if (sizedHere) {
            w->move(twipsToPx(c.left), twipsToPx(c.top));
            w->adjustSize();
        } else {
            w->setGeometry(twipsToPx(c.left), twipsToPx(c.top), twipsToPx(c.width),
                           twipsToPx(c.height));
        }
    }
    if (c.kind == ControlKind::VScrollBar) {
        if (auto* s = dynamic_cast<ScrollBarWidget*>(w)) {
            s->mirrored = c.min > c.max;
            // The toolkit's bar grows downwards; a bar whose value falls
            // towards the bottom shows the mirrored value, so that its arrows,
            // wheel and keys still move the way they point. The widget's own
            // value is checked too: a move the form never saw (dropped while
            // another event ran) is undone.
            const int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
            if (s->minimum() != lo || s->maximum() != hi) s->setRange(lo, hi);
            const int shown = s->valueOf(c.value);
            if (s->value() != shown) s->setValue(shown);
        }
    }
    if (c.enabled != was.enabled) w->setEnabled(c.enabled);
    if (c.readOnly != was.readOnly) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(c.readOnly);
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setReadOnly(c.readOnly);
    }
    if (c.visible != was.visible) w->setVisible(c.visible);
    was = c;
}

void FormView::syncTimers() {
    for (auto& [name, t] : timers_) {
        const TimerState& s = *form_.timers.at(name);
        if (s.interval == t.applied.interval && s.enabled == t.applied.enabled) continue;
        // A timer without interval does not run.
        if (s.enabled && s.interval > 0) {
            t.timer->start(s.interval);
        } else {
            t.timer->stop();
        }
        t.applied = s;
    }
}
