#pragma once
// The buttons of a top-level window's title bar. Most window managers take
// them from the window's hints; Openbox draws minimize, maximize and close on
// every normal window whatever the hints say, and leaves them out only by the
// window's type, so there the window is given the type or the frame that
// shows what it should.
#include <QWidget>

/// What a window's title bar offers besides its caption.
enum class TitleButtons {
    All,        ///< the platform's usual buttons and system menu
    CloseOnly,  ///< close alone, on a window of fixed size
    None,       ///< no system menu and no button at all
};

/// How a window is shown to offer those buttons.
struct TitleBarPlan {
    Qt::WindowFlags flags;
    /// Shown as a toolbar window: the only one Openbox gives a title bar
    /// without minimize and maximize.
    bool toolbarType = false;
    bool operator==(const TitleBarPlan&) const = default;
};

/// The plan for `buttons` under Openbox or another window manager.
TitleBarPlan titleBarPlan(TitleButtons buttons, bool openbox);

/// Whether the window manager of the X11 display the program runs on is
/// Openbox (false elsewhere and without a window manager).
bool windowManagerIsOpenbox();

/// Gives the top-level window `w`, before it is first shown, the flags and
/// type that offer `buttons` under the running window manager.
void setTitleButtons(QWidget& w, TitleButtons buttons);
