#pragma once
// A window as plain data: its caption, controls, menus and timers, the table
// through which its events reach their handlers, and the one-off commands it
// leaves for whatever shows it. Each front-end renders a Form and syncs it
// after every event; the rules only ever touch this data.
#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/controls.h"

/// The kinds of event a control, a menu item, a timer or the window delivers.
/// Close is the window's (name "") once it has been closed; Change a scroll
/// bar's new value; MouseDown a button pressed over a picture box.
enum class FormEvent { Click, MouseMove, Menu, Timer, Close, Change, MouseDown };

/// What an event carries besides its kind and name: the new value of a
/// Change; the button (1 left, 2 right, 4 middle), the shift state (1 Shift,
/// 2 Ctrl, 4 Alt) and the place (twips in the box) of a MouseDown.
struct FormEventArgs {
    int value = 0;
    int button = 0, shift = 0;
    float x = 0, y = 0;
};

/// How the form took an event handed to dispatch().
enum class Dispatched {
    Ran,        ///< its handler ran to the end
    Failed,     ///< its handler threw: this one event is abandoned
    Refused,    ///< the item or control is disabled (or inside a disabled menu),
                ///< or the window's Close handler kept it open
    NoHandler,  ///< nothing of the form answers it
    Dropped,    ///< another event of the form was still being handled
};

/// What dispatch() does with a handler that throws.
enum class HandlerFailure {
    Abandon,    ///< this one event is abandoned and dispatch() answers Failed
    Propagate,  ///< the exception leaves dispatch() as it came (the busy guard
                ///< cleared); where nothing above catches it, it ends the program
};

/// Something to be done once by the front-end rather than shown as state.
struct FormCommand {
    enum Kind { Minimize, BringToFront, Open };
    Kind kind = Minimize;
    /// The window it is meant for; empty for the form's own window.
    std::string window;
    bool operator==(const FormCommand&) const = default;
};

class Form {
  public:
    std::string caption;
    /// The window's own background, behind its controls.
    Rgb back = rgb(255, 255, 255);
    ControlSet controls;
    std::vector<MenuItem> menus;  ///< the menu bar, left to right
    std::map<std::string, TimerState*> timers;
    /// How a handler's exception is taken; a front-end sets it for its forms.
    HandlerFailure onFailure = HandlerFailure::Abandon;

    /// Registers the handler of one event of the control, menu item or timer
    /// `name` (the window itself is "").
    void on(FormEvent e, std::string name, std::function<void()> handler);
    /// The same for a handler that reads what the event carries.
    void on(FormEvent e, std::string name, std::function<void(const FormEventArgs&)> handler);
    /// Whether an event of `name` has a handler.
    bool handles(FormEvent e, const std::string& name) const;
    /// Runs the handler of that event; false when there is none.
    bool handle(FormEvent e, const std::string& name, const FormEventArgs& args = {});
    /// The one way a front-end delivers an event: one at a time (an event
    /// that arrives while another runs, from a nested message loop, is
    /// dropped), a disabled menu item (or one inside a disabled menu) or a
    /// disabled control refused, and a handler that throws abandoning only
    /// this event (or going on, as onFailure says). Close is a request where
    /// the front-end asks it: the window closes when it answers Ran. The
    /// front-end then syncs and carries out takeCommands().
    Dispatched dispatch(FormEvent e, const std::string& name, const FormEventArgs& args = {});
    /// Called by a Close handler: the window stays open, and the dispatch()
    /// of that Close answers Refused.
    void keepOpen() { keepOpen_ = true; }
    /// The item exists and it and every menu above it are enabled and visible.
    bool menuReachable(const std::string& name) const;
    /// The names the handlers are registered under that name no control,
    /// menu item or timer of the form (empty when every one does).
    std::vector<std::string> unknownHandlerNames() const;
    /// Throws std::logic_error naming the first handler without its control,
    /// menu item or timer: a typo is caught when the form is built.
    void checkHandlers() const;

    /// The control at place `k` of the creation order.
    Control& controlAt(std::size_t k) { return controls.all()[k]; }
    /// Checks, once when the form is built, that its controls were created in
    /// the order of `names`, so that an enum listing them in that order
    /// reaches each one by its place; throws std::logic_error naming the
    /// first that differs.
    void checkControlOrder(std::initializer_list<const char*> names) const;

    /// Leaves a command for the front-end.
    void post(FormCommand c) { commands_.push_back(std::move(c)); }
    /// The commands left since the last call, oldest first.
    std::vector<FormCommand> takeCommands();
    /// The commands waiting, oldest first (for tests and for peeking).
    const std::deque<FormCommand>& pendingCommands() const { return commands_; }

  private:
    std::map<std::pair<FormEvent, std::string>, std::function<void(const FormEventArgs&)>>
        handlers_;
    std::deque<FormCommand> commands_;
    bool busy_ = false;
    bool keepOpen_ = false;
};
