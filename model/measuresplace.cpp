// The measurements window's place: the rooms of the free area that avoid
// what must stay in view, tried from the most careful rule to the least.
#include "model/measuresplace.h"

#include <algorithm>

using namespace measuresplace;

namespace {

PixelBox Clip(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The client area a room leaves inside the window's border and title bar.
PixelBox Inset(const PixelBox& room) {
    return {room.left + kFrameAllowance, room.top + kTitleAllowance, room.right - kFrameAllowance,
            room.bottom - kFrameAllowance};
}

struct Candidate {
    PixelBox client;
    long long area = -1;
    int distance = 0;  // from the main window's controls, to prefer what stands beside them
};

// Keeps the edges sorted, each once.
void AddEdge(std::vector<int>& edges, int v) {
    size_t i = 0;
    while (i < edges.size() && edges[i] < v) ++i;
    if (i == edges.size() || edges[i] != v) edges.insert(edges.begin() + i, v);
}

int Gap(const PixelBox& a, const PixelBox& b) {
    const int dx = std::max({0, a.left - b.right, b.left - a.right});
    const int dy = std::max({0, a.top - b.bottom, b.top - a.bottom});
    return dx + dy;
}

// The best place among the rooms of `free` that meet none of `obstacles`,
// the client at least minWidth × minHeight; none when there is no such room.
std::optional<PixelBox> BestRoom(const PixelBox& free, const std::vector<PixelBox>& obstacles,
                                 int minWidth, int minHeight, const PixelBox& near) {
    // A largest room has its sides on the free area's or the obstacles' sides.
    std::vector<int> x, y;
    AddEdge(x, free.left);
    AddEdge(x, free.right);
    AddEdge(y, free.top);
    AddEdge(y, free.bottom);
    std::vector<PixelBox> inside;
    for (const PixelBox& o : obstacles) {
        const PixelBox c = Clip(o, free);
        if (!c.valid()) continue;
        inside.push_back(c);
        AddEdge(x, c.left);
        AddEdge(x, c.right);
        AddEdge(y, c.top);
        AddEdge(y, c.bottom);
    }
    Candidate best;
    for (size_t a = 0; a < x.size(); ++a)
        for (size_t b = a + 1; b < x.size(); ++b) {
            if (x[b] - x[a] - 2 * kFrameAllowance < minWidth) continue;
            for (size_t c = 0; c < y.size(); ++c)
                for (size_t d = c + 1; d < y.size(); ++d) {
                    const PixelBox room{x[a], y[c], x[b], y[d]};
                    const PixelBox in = Inset(room);
                    if (in.width() < minWidth || in.height() < minHeight) continue;
                    bool meets = false;
                    for (const PixelBox& o : inside) meets = meets || o.intersects(room);
                    if (meets) continue;
                    const int w = std::min(in.width(), kPreferredWidth);
                    const int h = std::min(in.height(), kPreferredHeight);
                    // Next to what it stands beside: at the room's right edge
                    // when the room lies left of the main window's parts.
                    const int left = room.right <= near.left ? in.right - w : in.left;
                    const PixelBox client{left, in.top, left + w, in.top + h};
                    const long long area = 1LL * w * h;
                    const int distance = near.valid() ? Gap(client, near) : 0;
                    if (area > best.area || (area == best.area && distance < best.distance))
                        best = {client, area, distance};
                }
        }
    if (best.area < 0) return std::nullopt;
    return best.client;
}

}  // namespace

std::optional<PixelBox> PlaceMeasuresWindow(const MainWindowBoxes& around) {
    const PixelBox& free = around.free;
    if (!free.valid()) return std::nullopt;
    PixelBox all;
    for (const PixelBox& c : around.controls) {
        if (!c.valid()) continue;
        all = all.valid() ? PixelBox{std::min(all.left, c.left), std::min(all.top, c.top),
                                     std::max(all.right, c.right), std::max(all.bottom, c.bottom)}
                          : c;
    }
    // Beside every control of the main window.
    if (auto p = BestRoom(free, around.controls, kNarrowWidth, kSmallHeight, all)) return p;
    // Over the theory text at most: Caja, the boxes and the bar stay in view.
    std::vector<PixelBox> keep;
    for (const auto& b : {around.caja, around.solubility, around.temperature})
        if (b) keep.push_back(*b);
    const PixelBox near = around.temperature ? *around.temperature : all;
    if (auto p = BestRoom(free, keep, kSmallWidth, kSmallHeight, near)) return p;
    // Anywhere beside Caja.
    std::vector<PixelBox> caja;
    if (around.caja) caja.push_back(*around.caja);
    return BestRoom(free, caja, 1, 1, around.caja ? *around.caja : all);
}

PixelBox KeepInside(const PixelBox& client, const PixelBox& free) {
    const int maxW = std::max(1, free.width() - 2 * kFrameAllowance);
    const int maxH = std::max(1, free.height() - kTitleAllowance - kFrameAllowance);
    const int w = std::clamp(client.width(), 1, maxW), h = std::clamp(client.height(), 1, maxH);
    const int left =
        std::clamp(client.left, free.left + kFrameAllowance,
                   std::max(free.left + kFrameAllowance, free.right - kFrameAllowance - w));
    const int top =
        std::clamp(client.top, free.top + kTitleAllowance,
                   std::max(free.top + kTitleAllowance, free.bottom - kFrameAllowance - h));
    return {left, top, left + w, top + h};
}
