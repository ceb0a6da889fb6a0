#include "launcher/ui/view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "common/screenscale.h"
#include "common/ui/accesskeys.h"
#include "common/ui/qtimage.h"
#include "common/ui/shapebox.h"

namespace {

QColor colour(QRgb c) { return QColor::fromRgb(c); }

QFont fontOf(const Control& c) {
    QFont f(QString::fromStdString(c.font));
    f.setPointSizeF(c.fontSize);
    f.setBold(c.bold);
    f.setItalic(c.italic);
    // Where the heavy family is missing, its fallback keeps the weight.
    if (c.font.find("Black") != std::string::npos) f.setWeight(QFont::Black);
    return f;
}

Qt::CursorShape cursorOf(Pointer p) {
    switch (p) {
        case Pointer::Cross:
            return Qt::CrossCursor;
        case Pointer::PointingHand:
            return Qt::PointingHandCursor;
        case Pointer::Hourglass:
            return Qt::WaitCursor;
        // The custom pointer has no image of its own: it shows the arrow.
        default:
            return Qt::ArrowCursor;
    }
}

/// What every control widget does with the mouse: it reports moves and clicks
/// to the core under its own name and keeps them from reaching the window.
template <class Base>
class Forwarding : public Base {
  public:
    Forwarding(QWidget* parent, LauncherView& view, LauncherWindow& core, std::string name)
        : Base(parent), view_(view), core_(core), name_(std::move(name)) {
        this->setMouseTracking(true);
    }

  protected:
    /// The single-line border over the widget's edge, while the core shows it.
    void paintBorder(QPainter& p, const QColor& colour) {
        if (!core_.hasBorder(name_)) return;
        p.setPen(colour);
        p.setBrush(Qt::NoBrush);
        p.drawRect(this->rect().adjusted(0, 0, -1, -1));
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        view_.event([&] { core_.onMouseMove(name_); });
        e->accept();
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()))
            view_.event([&] { core_.onClick(name_); });
    }

    LauncherView& view_;
    LauncherWindow& core_;
    std::string name_;
};

/// A label; its single-line border is drawn over its edge, so showing and
/// hiding the border never moves the text.
class LabelWidget : public Forwarding<QLabel> {
  public:
    using Forwarding::Forwarding;

  protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        QPainter p(this);
        paintBorder(p, palette().color(QPalette::WindowText));
    }
};

/// A picture box: its background, its picture, its circles (composed in the
/// screen's own pixels), and a single-line border when it has one.
class BoxWidget : public Forwarding<QWidget> {
  public:
    using Forwarding::Forwarding;

    /// Brings the circles in line with the core and repaints what changed;
    /// a box without circles repaints when its picture is another.
    void syncContents() {
        if (core_.shapesOf(name_)) {
            const QRegion changed = compose();
            if (!changed.isEmpty()) update(changed);
            return;
        }
        if (pictureKey(core_.pictureOf(name_)) != pictureShown_) update();
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const Control& c = core_.controls[name_];
        if (core_.shapesOf(name_)) {
            // A change of the core can reach the paint before the next sync
            // does; what it changed beyond this paint follows.
            const QRegion changed = compose();
            frame_.paint(p, e->region());
            if (const QRegion rest = changed - e->region(); !rest.isEmpty()) update(rest);
        } else {
            if (c.hasBack) p.fillRect(rect(), colour(c.back));
            const Image* picture = core_.pictureOf(name_);
            pictureShown_ = pictureKey(picture);
            if (picture && !picture->isNull()) {
                const QImage img = asQImage(*picture);
                // A picture made for this panel shows at its own size; on
                // other screens it is drawn to the panel's size.
                const QSize own = img.deviceIndependentSize().toSize();
                if (std::abs(own.width() - width()) <= 1 &&
                    std::abs(own.height() - height()) <= 1) {
                    p.drawImage(0, 0, img);
                } else {
                    p.setRenderHint(QPainter::SmoothPixmapTransform);
                    p.drawImage(rect(), img);
                }
            }
        }
        paintBorder(p, Qt::black);
    }

  private:
    /// Which picture is shown: 0 for none or an empty one.
    static qint64 pictureKey(const Image* img) {
        return img && !img->isNull() ? static_cast<qint64>(img->key()) : 0;
    }
    QRegion compose() {
        const Control& c = core_.controls[name_];
        frame_.setGeometry(size(), devicePixelRatioF());
        return frame_.sync(c.back, nullptr, false, *core_.shapesOf(name_), kTwipsPerPixel);
    }

    ShapeBoxFrame frame_;
    qint64 pictureShown_ = -1;
};

/// The window's own surface: its colour and background image, drawn for the
/// window's size where the window can; mouse moves over it belong to the
/// window.
class Surface : public Forwarding<QWidget> {
  public:
    using Forwarding::Forwarding;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), colour(core_.back));
        const Image* img = core_.backImage;
        if (img && core_.backImageFor && (img->width() < width() || img->height() < height())) {
            if (sized_.width() < width() || sized_.height() < height())
                sized_ = core_.backImageFor(width(), height());
            img = &sized_;
        }
        if (img) p.drawImage(0, 0, asQImage(*img));
    }

  private:
    Image sized_;
};

/// Holds a window's controls where the scaled layout lies, centred in the
/// window; it draws nothing, and the mouse over it is over the window.
using LayoutArea = Forwarding<QWidget>;

/// The picture boxes are pictures for a screen reader, not empty fillers.
QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    if (auto* box = dynamic_cast<BoxWidget*>(object))
        return new QAccessibleWidget(box, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

TextSize measureWithQt(const Control& c) {
    QFontMetricsF fm(fontOf(c));
    const QString t = QString::fromStdString(c.text);
    // A pixel of margin on each side, as a label sized to its text keeps.
    return {float((fm.horizontalAdvance(t) + 2) * kTwipsPerPixel),
            float(fm.height() * kTwipsPerPixel)};
}

WindowView::WindowView(LauncherView& view, LauncherWindow& w)
    : QMainWindow(nullptr), core(w), view_(view) {
    Qt::WindowFlags flags = Qt::Window;
    if (!core.controlBox) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromStdString(core.caption));
    QFont wf(QString::fromStdString(core.font));
    wf.setPointSizeF(core.fontSize);
    wf.setBold(core.fontBold);
    setFont(wf);

    surface_ = new Surface(this, view, core, "");
    setCentralWidget(surface_);
    layout_ = new LayoutArea(surface_, view, core, "");
    for (const Control& c : core.controls.all()) {
        QWidget* wdg = nullptr;
        switch (c.kind) {
            case ControlKind::Label:
                wdg = new LabelWidget(layout_, view, core, c.name);
                break;
            case ControlKind::Button: {
                auto* b = new QPushButton(layout_);
                const std::string n = c.name;
                QObject::connect(b, &QPushButton::clicked,
                                 [this, n] { view_.event([&] { core.onClick(n); }); });
                wdg = b;
                break;
            }
            case ControlKind::Shape:
                wdg = new QWidget(layout_);
                wdg->setAttribute(Qt::WA_TransparentForMouseEvents);
                wdg->setAutoFillBackground(true);
                break;
            default:
                wdg = new BoxWidget(layout_, view, core, c.name);
                break;
        }
        wdg->setObjectName(QString::fromStdString(c.name));
        auto p = core.pointers.find(c.name);
        if (p != core.pointers.end()) wdg->setCursor(cursorOf(p->second));
        widgets_[c.name] = wdg;
    }
    // Buttons lie in front of the other controls.
    for (auto& [n, wdg] : widgets_)
        if (qobject_cast<QPushButton*>(wdg)) wdg->raise();
    buildMenus();
    for (auto& [n, t] : core.timers) {
        auto timer = std::make_unique<QTimer>();
        const std::string name = n;
        QObject::connect(timer.get(), &QTimer::timeout, [this, name] {
            // A tick still queued for a timer the core has stopped (while a
            // message box waits, say) is dropped.
            if (!core.timers[name]->enabled) return;
            view_.event([&] { core.onTimer(name); });
        });
        timers_[n] = std::move(timer);
    }
}

void WindowView::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    // A window the user may not move goes back where it was put, and a
    // maximized one stays maximized; the window manager's own placement
    // while it is being shown is where it was put.
    if (core.movable || !shown_ || (!core.maximized && pos() == placed_)) return;
    QTimer::singleShot(0, this, [this] { keepPlace(); });
}

void WindowView::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && !core.movable && shown_)
        QTimer::singleShot(0, this, [this] { keepPlace(); });
}

void WindowView::keepPlace() {
    if (core.movable || !shown_ || isMinimized()) return;
    if (core.maximized) {
        // Maximized, its place is the top-left corner of the screen's work area.
        if (!isMaximized()) showMaximized();
        if (const QScreen* s = screen()) {
            const QPoint corner = s->availableGeometry().topLeft();
            if (frameGeometry().topLeft() != corner) move(corner);
        }
        return;
    }
    if (pos() != placed_) move(placed_);
}

void WindowView::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    placeLayout();
}

void WindowView::placeLayout() {
    QPoint at;
    // Only the maximized windows follow the screen; the others keep their
    // fixed sizes and their controls at the corner.
    if (core.maximized) {
        const QSize outer = frameGeometry().size();
        const LayoutOrigin o = CentredOrigin(
            outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel, view_.app.ScaleFactor);
        at = QPoint(twipsToPx(o.left), twipsToPx(o.top));
    }
    layout_->setGeometry(QRect(at, surface_->size() - QSize(at.x(), at.y())));
}

void WindowView::closeEvent(QCloseEvent* e) {
    bool close = false;
    view_.event([&] { close = core.onCloseRequest(); });
    if (close)
        e->accept();
    else
        e->ignore();
}

void WindowView::buildMenus() {
    if (core.menus.empty()) return;
    useClearAccessKeys(menuBar());
    for (const MenuItem& m : core.menus) {
        if (m.children.empty()) {
            QAction* a = menuBar()->addAction(QString::fromStdString(m.caption));
            const std::string n = m.name;
            QObject::connect(a, &QAction::triggered,
                             [this, n] { view_.event([&] { core.onMenu(n); }); });
            actions_[m.name] = a;
        } else {
            QMenu* sub = menuBar()->addMenu(QString::fromStdString(m.caption));
            actions_[m.name] = sub->menuAction();
            addMenuItems(sub, m.children);
        }
    }
}

void WindowView::addMenuItems(QMenu* into, const std::vector<MenuItem>& items) {
    for (const MenuItem& m : items) {
        if (!m.children.empty()) {
            QMenu* sub = into->addMenu(QString::fromStdString(m.caption));
            actions_[m.name] = sub->menuAction();
            addMenuItems(sub, m.children);
            continue;
        }
        QAction* a = into->addAction(QString::fromStdString(m.caption));
        const std::string n = m.name;
        QObject::connect(a, &QAction::triggered,
                         [this, n] { view_.event([&] { core.onMenu(n); }); });
        actions_[m.name] = a;
    }
}

void WindowView::syncMenus(const std::vector<MenuItem>& items) {
    for (const MenuItem& m : items) {
        if (QAction* a = actionOf(m.name)) {
            const QString t = QString::fromStdString(m.caption);
            if (a->text() != t) a->setText(t);
            if (a->isEnabled() != m.enabled) a->setEnabled(m.enabled);
            if (a->isVisible() != m.visible) a->setVisible(m.visible);
        }
        syncMenus(m.children);
    }
}

QWidget* WindowView::widgetOf(const std::string& name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

QAction* WindowView::actionOf(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void WindowView::sync() {
    const QString title = QString::fromStdString(core.caption);
    if (windowTitle() != title) setWindowTitle(title);

    for (const Control& c : core.controls.all()) {
        QWidget* w = widgetOf(c.name);
        if (!w) continue;
        Applied& a = applied_[c.name];
        const bool border = core.hasBorder(c.name);
        const bool changed = a.first || a.c.left != c.left || a.c.top != c.top ||
                             a.c.width != c.width || a.c.height != c.height;
        if (changed) w->setGeometry(twipsToPx(c.left), twipsToPx(c.top), twipsToPx(c.width), twipsToPx(c.height));
        if (a.first || a.c.font != c.font || a.c.fontSize != c.fontSize || a.c.bold != c.bold ||
            a.c.italic != c.italic)
            w->setFont(fontOf(c));
        if (a.first || a.c.fore != c.fore || a.c.back != c.back || a.c.hasBack != c.hasBack) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::WindowText, colour(c.fore));
            pal.setColor(QPalette::ButtonText, colour(c.fore));
            if (c.hasBack) pal.setColor(QPalette::Window, colour(c.back));
            w->setPalette(pal);
            if (c.kind == ControlKind::Label) w->setAutoFillBackground(c.hasBack);
        }
        if (a.first || a.c.text != c.text) {
            const QString t = QString::fromStdString(c.text);
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(t);
            else if (auto* pb = qobject_cast<QPushButton*>(w))
                pb->setText(t);
        }
        if (a.first || a.border != border) w->update();
        if (a.first || a.c.accessibleName != c.accessibleName)
            w->setAccessibleName(QString::fromStdString(c.accessibleName));
        if (a.first || a.c.accessibleDescription != c.accessibleDescription)
            w->setAccessibleDescription(QString::fromStdString(c.accessibleDescription));
        if (w->isVisibleTo(surface_) != c.visible) w->setVisible(c.visible);
        if (auto* box = dynamic_cast<BoxWidget*>(w); box && c.visible) box->syncContents();
        a.c = c;
        a.border = border;
        a.first = false;
    }
    syncMenus(core.menus);

    for (auto& [n, t] : core.timers) {
        QTimer& qt = *timers_[n];
        if (qt.interval() != t->interval) qt.setInterval(t->interval);
        if (t->enabled && !qt.isActive()) qt.start();
        if (!t->enabled && qt.isActive()) qt.stop();
    }

    if (core.visible && !core.closed && !shown_) {
        shown_ = true;
        if (core.maximized) {
            // Without a window manager a maximized window still fills the screen.
            if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
            showMaximized();
        } else {
            show();
        }
        raise();
        activateWindow();
        placed_ = pos();
        placeLayout();
    } else if ((!core.visible || core.closed) && shown_) {
        shown_ = false;
        hide();
    }
    if (core.minimizeRequests != minimizeSeen_) {
        minimizeSeen_ = core.minimizeRequests;
        showMinimized();
    }
    if (shown_) {
        core.outerWidth = float(frameGeometry().width() * kTwipsPerPixel);
        core.outerHeight = float(frameGeometry().height() * kTwipsPerPixel);
    }
}

LauncherView::LauncherView(Velkano& a) : app(a) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    for (LauncherWindow* w : app.windows()) {
        w->measure = &measureWithQt;
        windows_.push_back(std::make_unique<WindowView>(*this, *w));
    }
    // The pointer changes around a wait (starting the model program, the
    // message box of a failed start): the windows show the core's state
    // before it, so a gas the core froze stops at once.
    app.onPointerChanged = [this](Pointer p) {
        applyPointer(p);
        syncAll();
    };
}

LauncherView::~LauncherView() { app.onPointerChanged = nullptr; }

void LauncherView::syncAll() {
    for (auto& w : windows_) w->sync();
}

WindowView& LauncherView::window(const LauncherWindow& w) {
    for (auto& v : windows_)
        if (&v->core == &w) return *v;
    return *windows_.front();
}

void LauncherView::applyPointer(Pointer p) {
    if (p == Pointer::Default) {
        if (overridden_) QApplication::restoreOverrideCursor();
        overridden_ = false;
        return;
    }
    if (overridden_) {
        QApplication::changeOverrideCursor(cursorOf(p));
    } else {
        QApplication::setOverrideCursor(cursorOf(p));
        overridden_ = true;
    }
}
