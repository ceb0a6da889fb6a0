/*
 * Checks a fixed array of shapes whose element 0 is permanent and serves as the template for the
 * others. Creating an element copies the template but leaves the copy hidden, and puts it in
 * front. stacking() lists the existing indices from back to front, and calls on indices that
 * cannot apply change nothing.
 */
#include "common/shapearray.h"

#include <gtest/gtest.h>

using Order = std::vector<int>;

TEST(ShapeArray, ElementZeroAlwaysExists) {
    ShapeArray a;
    EXPECT_EQ(a.capacity(), 401);
    EXPECT_TRUE(a.exists(0));
    EXPECT_FALSE(a.exists(1));
    EXPECT_FALSE(a.exists(-1));
    EXPECT_FALSE(a.exists(401));
    a.destroy(0);
    a.destroyAllButZero();
    EXPECT_TRUE(a.exists(0));
    EXPECT_EQ(a.stacking(), Order{0});
}

TEST(ShapeArray, CreateCopiesElementZeroHiddenAndDestroyForgets) {
    ShapeArray a;
    a[0].fill = rgb(1, 2, 3);
    a[0].border = rgb(4, 5, 6);
    a[0].width = a[0].height = 255;
    a[0].visible = true;
    a.create(7);
    ASSERT_TRUE(a.exists(7));
    EXPECT_EQ(a[7].fill, rgb(1, 2, 3));
    EXPECT_EQ(a[7].border, rgb(4, 5, 6));
    EXPECT_EQ(a[7].width, 255);
    EXPECT_FALSE(a[7].visible);
    a[7].visible = true;
    a[7].left = 99;
    a.create(7);  // already there: left alone
    EXPECT_EQ(a[7].left, 99);
    EXPECT_EQ(a.stacking(), (Order{0, 7}));
    a.destroy(7);
    EXPECT_FALSE(a.exists(7));
    EXPECT_EQ(a.stacking(), Order{0});
    // Creating again starts from element 0, so the 99 written to left before destroy does not come
    // back.
    a.create(7);
    EXPECT_FALSE(a[7].visible);
    EXPECT_EQ(a[7].left, a[0].left);
    // The capacity of 401 counts element 0, so 400 is the last valid index.
    a.create(401);  // outside the array: ignored
    a.create(-3);
    EXPECT_EQ(a.stacking(), (Order{0, 7}));
}

TEST(ShapeArray, StackingOrder) {
    ShapeArray a;
    for (int i : {3, 1, 2}) a.create(i);
    EXPECT_EQ(a.stacking(), (Order{0, 3, 1, 2}));  // each new one in front
    a.bringToFront(3);
    EXPECT_EQ(a.stacking(), (Order{0, 1, 2, 3}));
    // Element 0 has no fixed place in the stacking: sending 2 to the back puts it behind 0 as
    // well.
    a.sendToBack(2);
    EXPECT_EQ(a.stacking(), (Order{2, 0, 1, 3}));
    a.bringToFront(0);
    EXPECT_EQ(a.stacking(), (Order{2, 1, 3, 0}));
    a.bringToFront(9);  // not created: no effect
    a.destroy(1);
    EXPECT_EQ(a.stacking(), (Order{2, 3, 0}));
    a.destroyAllButZero();
    EXPECT_EQ(a.stacking(), Order{0});
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(a.exists(i));
}
