#include "launcher/ui/view.h"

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
#include "common/ui/windowframe.h"

namespace {

QColor colour(QRgb c) { return QColor::fromRgb(c); }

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

/// Reports an event of a control to the core through the view.
MouseReporting<QWidget>::Report reporter(LauncherView& view, LauncherWindow& core) {
    return [&view, &core](FormEvent e, const std::string& name) { view.dispatch(core, e, name); };
}

}  // namespace

/// A picture box: its background, its picture, its circles (composed in the
/// screen's own pixels), and a single-line border when it has one. Which
/// control it is and what it shows are taken once, when it is built.
class BoxWidget : public MouseReporting<PictureWidget> {
  public:
    BoxWidget(QWidget* parent, LauncherView& view, LauncherWindow& core, const Control& c,
              std::size_t place)
        : MouseReporting(parent, reporter(view, core), c.name),
          core_(core),
          place_(place),
          contents_(core.boxAt(place)) {}

    const Control& control() const { return core_.controlAt(place_); }

    /// Brings the circles in line with the core and repaints what changed;
    /// a box without circles repaints when its picture is another.
    void syncContents() {
        if (contents_.shapes) {
            const QRegion changed = compose();
            if (!changed.isEmpty()) update(changed);
            return;
        }
        if (pictureKey(contents_.picture) != pictureShown_) update();
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const Control& c = control();
        if (contents_.shapes) {
            // A change of the core can reach the paint before the next sync
            // does; what it changed beyond this paint follows.
            frame_.paintExposed(*this, p, e->region(), compose());
        } else {
            if (c.hasBack) p.fillRect(rect(), colour(c.back));
            const Image* picture = contents_.picture;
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
        if (c.border) paintBorder(*this, p, Qt::black);
    }

  private:
    /// Which picture is shown: 0 for none or an empty one.
    static qint64 pictureKey(const Image* img) {
        return img && !img->isNull() ? static_cast<qint64>(img->key()) : 0;
    }
    QRegion compose() {
        return frame_.syncFor(*this, control().back, nullptr, PixelRect{}, *contents_.shapes,
                              kTwipsPerPixel);
    }

    LauncherWindow& core_;
    std::size_t place_;  ///< the control's place in the creation order
    LauncherWindow::BoxContents contents_;
    ShapeBoxFrame frame_;
    qint64 pictureShown_ = -1;
};

namespace {

/// The window's own surface: its colour and background image, drawn for the
/// window's size where the window can; mouse moves over it belong to the
/// window.
class Surface : public MouseReporting<QWidget> {
  public:
    Surface(QWidget* parent, LauncherView& view, LauncherWindow& core)
        : MouseReporting(parent, reporter(view, core), ""), core_(core) {}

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
    LauncherWindow& core_;
    Image sized_;
};

}  // namespace

TextSize measureWithQt(const Control& c) {
    QFontMetricsF fm(formFont(c.font, c.fontSize, c.bold, c.italic));
    const QString t = QString::fromStdString(c.text);
    // A pixel of margin on each side, as a label sized to its text keeps.
    return {float((fm.horizontalAdvance(t) + 2) * kTwipsPerPixel),
            float(fm.height() * kTwipsPerPixel)};
}

WindowView::WindowView(LauncherView& view, LauncherWindow& w)
    : QMainWindow(nullptr), core(w), view_(view) {
    setTitleButtons(*this, core.controlBox ? TitleButtons::All : TitleButtons::None);
    setFont(formFont(core.font, core.fontSize, core.fontBold, false));

    surface_ = new Surface(this, view, core);
    setCentralWidget(surface_);
    // Holds the controls where the scaled layout lies, centred in the window;
    // it draws nothing, and the mouse over it is over the window.
    layout_ = new MouseReporting<QWidget>(surface_, reporter(view, core), "");
    FormViewHooks hooks;
    hooks.makeWidget = [this](const Control& c, QWidget* parent) -> QWidget* {
        if (c.kind != ControlKind::PictureBox) return nullptr;
        const std::size_t place = *core.controls.placeOf(c.name);
        boxes_.push_back(new BoxWidget(parent, view_, core, c, place));
        return boxes_.back();
    };
    hooks.event = reporter(view, core);
    hooks.labelsReportMouse = true;
    // The core measures its labels: it places one after another.
    hooks.labelsSizedByForm = true;
    form_ = new FormView(core, *this, layout_, std::move(hooks));
    for (const auto& [name, pointer] : core.pointers)
        if (QWidget* wdg = widgetOf(name)) wdg->setCursor(cursorOf(pointer));
    form_->orderFocusChain();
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
    // A request: the window goes only when its form's Close handler lets it.
    if (view_.dispatch(core, FormEvent::Close, "") == Dispatched::Ran)
        e->accept();
    else
        e->ignore();
}

void WindowView::sync() {
    form_->sync();
    for (BoxWidget* box : boxes_)
        if (box->control().visible) box->syncContents();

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
    for (const FormCommand& c : core.takeCommands()) {
        if (c.kind == FormCommand::Minimize) showMinimized();
        if (c.kind == FormCommand::BringToFront) {
            raise();
            activateWindow();
        }
    }
    if (shown_) {
        core.outerWidth = float(frameGeometry().width() * kTwipsPerPixel);
        core.outerHeight = float(frameGeometry().height() * kTwipsPerPixel);
    }
}

LauncherView::LauncherView(Velkano& a) : app(a) {
    for (LauncherWindow* w : app.windows()) {
        w->measure = &measureWithQt;
        // No failure is handled: a handler's exception ends the program.
        w->onFailure = HandlerFailure::Propagate;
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

Dispatched LauncherView::dispatch(LauncherWindow& w, FormEvent e, const std::string& name) {
    const Dispatched d = w.dispatch(e, name);
    if (d != Dispatched::Dropped) syncAll();
    return d;
}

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
