#include "common/controls.h"

#include <span>
#include <stdexcept>

Control makeControl(const char* name, ControlKind kind, const char* container, float left,
                    float top, float width, float height) {
    Control c;
    c.name = name;
    c.kind = kind;
    c.container = container;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

Control& ControlSet::add(Control c) {
    auto it = index_.find(c.name);
    if (it != index_.end()) {
        // Adding a name twice replaces the earlier control in its place.
        controls_[it->second] = std::move(c);
        return controls_[it->second];
    }
    index_.emplace(c.name, controls_.size());
    controls_.push_back(std::move(c));
    return controls_.back();
}

Control& ControlSet::operator[](const std::string& name) {
    auto it = index_.find(name);
    if (it == index_.end()) throw std::out_of_range("no control named " + name);
    return controls_[it->second];
}

const Control& ControlSet::operator[](const std::string& name) const {
    auto it = index_.find(name);
    if (it == index_.end()) throw std::out_of_range("no control named " + name);
    return controls_[it->second];
}

std::optional<size_t> ControlSet::placeOf(const std::string& name) const {
    auto it = index_.find(name);
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

namespace {
// Depth-first, in menu order; Item is MenuItem or const MenuItem.
template <typename Item>
Item* findIn(std::span<Item> menus, const std::string& name) {
    for (Item& m : menus) {
        if (m.name == name) return &m;
        if (Item* found = findIn<Item>(std::span<Item>(m.children), name)) return found;
    }
    return nullptr;
}
}  // namespace

MenuItem* findMenuItem(std::vector<MenuItem>& menus, const std::string& name) {
    return findIn<MenuItem>(std::span<MenuItem>(menus), name);
}

const MenuItem* findMenuItem(const std::vector<MenuItem>& menus, const std::string& name) {
    return findIn<const MenuItem>(std::span<const MenuItem>(menus), name);
}
