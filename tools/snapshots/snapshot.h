#pragma once
// Pictures of the real windows on a real display, taken the same way every
// time: a recording port with a fixed clock, a fixed random seed, and a fixed
// number of ticks and clicks driven by hand. Two runs give the same pixels,
// so two builds of the programs can be compared picture by picture. One tool
// per program, as each program is linked alone (take.sh runs both).
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <string>

#include "common/i18n.h"
#include "common/ui/appidentity.h"
#include "common/ui/fonts.h"
#include "common/ui/translations.h"
#include "fake_platform.h"

namespace snapshot {

constexpr unsigned long long kSeed = 20261222;

/// The fake port at a fixed seed and a fixed time of day.
inline void fix(FakePlatform& port) {
    port.seed = kSeed;
    port.now = 36000;
    port.sinceStart = 10;
}

/// No timer ticks by itself and no user input arrives: what the windows show
/// depends only on the ticks and clicks driven by the tool.
class Freeze : public QObject {
  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Timer:
                return qobject_cast<QTimer*>(o) != nullptr;
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Enter:
            case QEvent::Leave:
            case QEvent::HoverEnter:
            case QEvent::HoverMove:
            case QEvent::HoverLeave:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
                return true;
            default:
                return false;
        }
    }
};

/// Lets the window system catch up: the window exposed and laid out.
inline void settle(QWidget& w) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000 && !(w.windowHandle() && w.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int k = 0; k < 20; ++k) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// Saves the window's picture as PNG.
inline bool save(QWidget& w, const char* file) {
    settle(w);
    const QPixmap p = w.grab();
    std::fprintf(stderr, "%s: %dx%d%s\n", file, p.width(), p.height(),
                 w.isActiveWindow() ? ", active" : "");
    return p.save(QString::fromLocal8Bit(file), "PNG");
}

/// Runs `take(scene, out)` inside an application set up as the programs set
/// theirs up, in Catalan or in the language a third argument names.
template <class Take>
int run(int argc, char** argv, Take take) {
    if (argc != 3 && !(argc == 4 && i18n::isLanguage(argv[3]))) {
        std::fprintf(stderr, "usage: %s SCENE OUT.png [ca|oc|es|en]\n", argv[0]);
        return 2;
    }
    const std::string language = i18n::setLanguage(argc == 4 ? argv[3] : "ca");
    // A per-user runtime folder of its own, whatever the session has.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication qapp(argc, argv);
    QApplication::setCursorFlashTime(0);  // nothing blinks between two runs
    setApplicationIdentity();
    installFontFallbacks();
    installToolkitTexts(language);
    Freeze freeze;
    qapp.installEventFilter(&freeze);
    const bool ok = take(std::string(argv[1]), argv[2]);
    if (!ok) std::fprintf(stderr, "no picture for %s\n", argv[1]);
    return ok ? 0 : 1;
}

}  // namespace snapshot
