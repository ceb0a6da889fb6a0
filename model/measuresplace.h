#pragma once
// Where the measurements window goes on the screen (the desktop) or in the
// page (the browser edition): plain rectangle geometry, the same rule for
// both. Pixels; right and bottom exclusive.
#include <optional>
#include <vector>

struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool valid() const { return right > left && bottom > top; }
    bool intersects(const PixelBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool operator==(const PixelBox&) const = default;
};

/// Where the main window's parts lie, on the same axes.
struct MainWindowBoxes {
    /// The room windows may take: the screen's free area, or the page below
    /// the main window's menu bar.
    PixelBox free;
    std::optional<PixelBox> caja;
    /// The frame with the solubility boxes.
    std::optional<PixelBox> solubility;
    /// The temperature's bar, its labels and its box.
    std::optional<PixelBox> temperature;
    /// Every control of the main window, those above included.
    std::vector<PixelBox> controls;
};

namespace measuresplace {
/// The size the window takes where there is room for it (client area).
inline constexpr int kPreferredWidth = 460, kPreferredHeight = 680;
/// Room around the client area for the border and the title bar.
inline constexpr int kFrameAllowance = 8, kTitleAllowance = 32;
/// Beside every control of the main window, it may be this small.
inline constexpr int kNarrowWidth = 300;
/// Covering no more than the theory text, it may be this small.
inline constexpr int kSmallWidth = 210, kSmallHeight = 420;
}  // namespace measuresplace

/// The client area of the measurements window: beside every control of the
/// main window where the free area has room; else where it covers neither
/// Caja, nor the solubility boxes, nor the temperature control; else the
/// largest room that leaves Caja uncovered. Within a room it takes its
/// preferred size at most, at the room's top, next to what it stands beside.
/// None when even Caja fills the free area.
std::optional<PixelBox> PlaceMeasuresWindow(const MainWindowBoxes& around);

/// A place the pupil gave the window (its client area), kept inside the free
/// area: moved in, never larger than it, its title bar reachable.
PixelBox KeepInside(const PixelBox& client, const PixelBox& free);
