#pragma once
// An indexed control array of circle shapes drawn above a picture box's
// picture. Element 0 always exists; the others are created and destroyed.
#include <vector>

#include "common/colour.h"

struct Shape {
    Rgb fill = rgb(0, 0, 255);
    Rgb border = rgb(0, 0, 255);
    float left = 0, top = 0, width = 0, height = 0;  ///< twips
    bool visible = false;
};

class ShapeArray {
  public:
    /// Slots 0..capacity-1; element 0 is created at once.
    explicit ShapeArray(int capacity = 401);

    int capacity() const { return static_cast<int>(shapes_.size()); }
    bool exists(int i) const;
    /// Creates element i with element 0's properties, hidden, stacked in front
    /// of the existing elements.
    void create(int i);
    /// Destroys element i (element 0 cannot be destroyed).
    void destroy(int i);
    /// Destroys every element but 0.
    void destroyAllButZero();

    Shape& operator[](int i) { return shapes_[i]; }
    const Shape& operator[](int i) const { return shapes_[i]; }

    void bringToFront(int i);
    void sendToBack(int i);
    /// Existing elements from back to front (the order they are painted in).
    const std::vector<int>& stacking() const { return order_; }

  private:
    std::vector<Shape> shapes_;
    std::vector<char> exists_;
    std::vector<int> order_;
};
