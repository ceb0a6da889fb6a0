#include "common/ui/windowframe.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstring>
#include <string>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <xcb/xcb.h>
#define TULVENES_X11 1
#endif

namespace {

#ifdef TULVENES_X11
xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (!r) return XCB_ATOM_NONE;
    const xcb_atom_t a = r->atom;
    free(r);
    return a;
}

// The value of a property of `w` as raw bytes (empty when it is missing).
std::string propertyOf(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    if (property == XCB_ATOM_NONE) return {};
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr);
    if (!r) return {};
    std::string value(static_cast<const char*>(xcb_get_property_value(r)),
                      static_cast<std::size_t>(xcb_get_property_value_length(r)));
    free(r);
    return value;
}

// The window manager's own name, as it announces it on the root window.
std::string windowManagerName() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return {};
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return {};
    const std::string check =
        propertyOf(c, screen->root, atomNamed(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() < sizeof(xcb_window_t)) return {};
    xcb_window_t wm = 0;
    std::memcpy(&wm, check.data(), sizeof wm);
    return propertyOf(c, wm, atomNamed(c, "_NET_WM_NAME"), atomNamed(c, "UTF8_STRING"));
}
#endif

// The window type the toolkit's X11 window reads when it sets its type
// (its value for _NET_WM_WINDOW_TYPE_TOOLBAR).
constexpr const char* kWindowTypeProperty = "_q_xcb_wm_window_type";
constexpr int kToolbarWindowType = 0x8;

}  // namespace

TitleBarPlan titleBarPlan(TitleButtons buttons, bool openbox) {
    switch (buttons) {
        case TitleButtons::CloseOnly:
            return {Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint,
                    openbox};
        case TitleButtons::None:
            // Openbox keeps close on any title bar: such a window goes
            // without one there.
            if (openbox) return {Qt::Window | Qt::FramelessWindowHint, false};
            return {Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint, false};
        case TitleButtons::All:
            break;
    }
    return {Qt::Window, false};
}

bool windowManagerIsOpenbox() {
#ifdef TULVENES_X11
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    return windowManagerName() == "Openbox";
#else
    return false;
#endif
}

void setTitleButtons(QWidget& w, TitleButtons buttons) {
    const TitleBarPlan plan = titleBarPlan(buttons, windowManagerIsOpenbox());
    w.setWindowFlags(plan.flags);
    if (!plan.toolbarType) return;
    // The toolkit reads the type whenever the window's flags change; the
    // native window is made now, given the type, and its flags are set twice
    // so that the type is read while they end as they were.
    w.winId();
    QWindow* window = w.windowHandle();
    if (!window) return;
    window->setProperty(kWindowTypeProperty, kToolbarWindowType);
    const Qt::WindowFlags flags = window->flags();
    window->setFlags(flags ^ Qt::WindowDoesNotAcceptFocus);
    window->setFlags(flags);
}
