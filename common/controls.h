#pragma once
// The state of a window's controls as plain data. The core reads and writes
// it; the Qt layer builds widgets from it and syncs them after each event.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/colour.h"

/// One menu or menu item. A top-level menu or a submenu has children.
struct MenuItem {
    std::string name;     ///< the item's own name, e.g. "AccionsInici"
    std::string caption;  ///< with '&' before the access key
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    std::string shortcut;  ///< e.g. "Ctrl+A", empty for none
    std::vector<MenuItem> children;
};

enum class ControlKind { Label, TextBox, Frame, PictureBox, Button, VScrollBar, Shape };

enum class Align { Left, Right, Center };

/// One control: place and size in twips within its container.
struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string container;  ///< name of the container, empty for the window
    float left = 0, top = 0, width = 0, height = 0;
    std::string text;  ///< caption of labels, frames and buttons; text of text boxes
    bool visible = true;
    bool enabled = true;
    std::string font = "MS Sans Serif";
    float fontSize = 8.25f;
    bool bold = false, italic = false;
    Rgb fore = rgb(0, 0, 0);
    Rgb back = rgb(255, 255, 255);
    bool hasBack = false;  ///< false: the toolkit's own background
    Align align = Align::Left;
    bool autoSize = false;  ///< label sized to its text
    bool wordWrap = false;  ///< label text wraps at its width; sized, it grows downwards
    bool border = false;    ///< a single-line border
    /// Text boxes: several lines (broken at the box's width, CR LF between
    /// them in `text`) and a vertical scroll bar that is always there.
    bool multiLine = false;
    bool verticalScrollBar = false;
    /// Text boxes: shown and selectable, but the pupil cannot type into it.
    bool readOnly = false;
    // Vertical scroll bars: value range (min at the top) and value.
    int min = 0, max = 0, value = 0;
    /// What a screen reader announces for the control; empty: its caption.
    std::string accessibleName;
    /// What it says about the control besides, where that helps.
    std::string accessibleDescription;
};

/// A control of the given kind, name, container and place (twips), the rest
/// at its defaults.
Control makeControl(const char* name, ControlKind kind, const char* container, float left,
                    float top, float width, float height);

/// A timer: interval in milliseconds and whether it runs.
struct TimerState {
    int interval = 0;
    bool enabled = false;
};

/// The controls of one window, by name, in creation order. A control stays
/// where it is as others are added: the reference add() returns, and any
/// other, holds as long as the set.
class ControlSet {
  public:
    Control& add(Control c);
    Control& operator[](const std::string& name);
    const Control& operator[](const std::string& name) const;
    bool has(const std::string& name) const { return index_.count(name) != 0; }
    /// The named control's place in the creation order; none when absent.
    std::optional<size_t> placeOf(const std::string& name) const;
    const std::deque<Control>& all() const { return controls_; }
    std::deque<Control>& all() { return controls_; }

  private:
    std::deque<Control> controls_;
    std::map<std::string, size_t> index_;
};

/// Finds a menu item by name anywhere in a menu tree; nullptr when absent.
MenuItem* findMenuItem(std::vector<MenuItem>& menus, const std::string& name);
const MenuItem* findMenuItem(const std::vector<MenuItem>& menus, const std::string& name);
