/*
 * Keeps a fixed number of shape slots, a flag for each and a back-to-front list of those in use.
 * Every change updates flags and list together, so an index stands in the list exactly once while
 * its flag is set. Slot 0 is the pattern for new shapes and is never removed.
 */
#include "common/shapearray.h"

#include <algorithm>

ShapeArray::ShapeArray(int capacity)
    : shapes_(static_cast<size_t>(std::max(capacity, 1))), exists_(shapes_.size(), 0) {
    exists_[0] = 1;
    order_.push_back(0);
}

bool ShapeArray::exists(int i) const {
    return i >= 0 && i < capacity() && exists_[static_cast<size_t>(i)] != 0;
}

void ShapeArray::create(int i) {
    if (i < 0 || i >= capacity() || exists(i)) return;
    shapes_[static_cast<size_t>(i)] = shapes_[0];
    shapes_[static_cast<size_t>(i)].visible = false;
    exists_[static_cast<size_t>(i)] = 1;
    order_.push_back(i);
}

void ShapeArray::destroy(int i) {
    if (i <= 0 || !exists(i)) return;
    exists_[static_cast<size_t>(i)] = 0;
    shapes_[static_cast<size_t>(i)] = Shape{};
    order_.erase(std::find(order_.begin(), order_.end(), i));
}

void ShapeArray::destroyAllButZero() {
    for (int i = 1; i < capacity(); ++i) {
        if (exists_[static_cast<size_t>(i)]) {
            exists_[static_cast<size_t>(i)] = 0;
            shapes_[static_cast<size_t>(i)] = Shape{};
        }
    }
    order_.assign(1, 0);
}

void ShapeArray::bringToFront(int i) {
    if (!exists(i)) return;
    auto it = std::find(order_.begin(), order_.end(), i);
    // Shifts i to the end and keeps the others' order: with 0 1 2 3, bringing 1 forward gives 0 2
    // 3 1.
    std::rotate(it, it + 1, order_.end());
}

void ShapeArray::sendToBack(int i) {
    if (!exists(i)) return;
    auto it = std::find(order_.begin(), order_.end(), i);
    std::rotate(order_.begin(), it, it + 1);
}
