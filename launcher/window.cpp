#include "launcher/window.h"

#include <stdexcept>

TextSize estimateText(const Control& c) {
    // One point is 20 twips; count characters, not bytes.
    int chars = 0;
    for (unsigned char ch : c.text)
        if ((ch & 0xC0) != 0x80) ++chars;
    return {chars * c.fontSize * 20 * 0.55f, c.fontSize * 20 * 1.25f};
}

void LauncherWindow::fitLabel(Control& c) {
    const TextSize s = measure(c);
    c.width = s.width;
    c.height = s.height;
}

LauncherWindow::BoxContents LauncherWindow::boxAt(std::size_t k) const {
    const auto it = boxes_.find(k);
    return it == boxes_.end() ? BoxContents{} : it->second;
}

const ShapeArray* LauncherWindow::shapesOf(const std::string& n) const {
    const auto k = controls.placeOf(n);
    return k ? boxAt(*k).shapes : nullptr;
}

const Image* LauncherWindow::pictureOf(const std::string& n) const {
    const auto k = controls.placeOf(n);
    return k ? boxAt(*k).picture : nullptr;
}

void LauncherWindow::setBox(const Control& box, BoxContents contents) {
    const auto k = controls.placeOf(box.name);
    if (!k || &controls.all()[*k] != &box || box.kind != ControlKind::PictureBox)
        throw std::logic_error("contents for no picture box of the window: " + box.name);
    boxes_[*k] = contents;
}
