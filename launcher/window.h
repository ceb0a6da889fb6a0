#pragma once
// What the launcher's three windows have in common, as plain data: caption,
// colours, controls, menus and timers, and one entry per kind of event. The
// Qt layer builds each window from this and syncs it after every event.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/colour.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/image.h"

class ShapeArray;

/// Mouse pointers a control or the whole program can show.
enum class Pointer { Default, Arrow, Cross, PointingHand, Hourglass, Custom };

/// Measures a label's text: width and height in twips for its font.
struct TextSize {
    float width = 0, height = 0;
};
using TextMeasure = TextSize (*)(const Control&);

/// A rough measure for use without a display: 0.55 em per character.
TextSize estimateText(const Control& c);

class LauncherWindow : public Form {
  public:
    explicit LauncherWindow(std::string name) : name(std::move(name)) {}
    virtual ~LauncherWindow() = default;

    std::string name;
    Rgb fore = rgb(0, 0, 0);
    const Image* backImage = nullptr;  ///< drawn at its own size from the top-left
    /// Draws the background image for a window of this many pixels, when the
    /// window's image can be drawn for any size (it then covers the window).
    std::function<Image(int width, int height)> backImageFor;
    bool visible = false;
    bool closed = false;      ///< unloaded for good
    bool controlBox = false;  ///< system menu and the close/min/max buttons
    bool movable = true;
    bool maximized = false;
    float outerWidth = 0;   ///< the window's outer width in twips (set by the view)
    float outerHeight = 0;  ///< and its outer height
    std::string font = "MS Sans Serif";
    float fontSize = 8.25f;
    bool fontBold = false;

    std::map<std::string, Pointer> pointers;  ///< controls with their own pointer

    /// How the view measures text (labels sized to their text).
    TextMeasure measure = &estimateText;

    Control& ctl(const std::string& n) { return controls[n]; }
    /// Sizes an auto-sized label to its caption.
    void fitLabel(const std::string& n) { fitLabel(controls[n]); }
    void fitLabel(Control& c);

    // Events, by the name of the control (the window itself is ""); an
    // event without a handler does nothing. A Close of the window (the
    // platform's; the windows offer no close button) is a request that only
    // a Close handler grants.
    void onClick(const std::string& n) { handle(FormEvent::Click, n); }
    void onMouseMove(const std::string& n) { handle(FormEvent::MouseMove, n); }
    void onMenu(const std::string& n) { handle(FormEvent::Menu, n); }
    void onTimer(const std::string& n) { handle(FormEvent::Timer, n); }
    /// The window's load, run when it is first shown.
    virtual void Form_Load() {}

    /// What a picture box shows: its circles, composed on its background, or
    /// its picture; both null for a box with neither.
    struct BoxContents {
        const ShapeArray* shapes = nullptr;
        const Image* picture = nullptr;
    };
    /// The contents of the control at place `k` of the creation order, as
    /// the window set them when it was built.
    BoxContents boxAt(std::size_t k) const;
    /// The same by the control's name, for code that holds only the name.
    const ShapeArray* shapesOf(const std::string& n) const;
    const Image* pictureOf(const std::string& n) const;

  protected:
    /// Sets, once when the window is built, what its picture box `box` shows;
    /// throws std::logic_error when `box` is no picture box of the window.
    void setBox(const Control& box, BoxContents contents);

  private:
    std::map<std::size_t, BoxContents> boxes_;
};
