#include "common/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {
std::vector<float> draw(Random& r, int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.push_back(r.next());
    return v;
}
}  // namespace

TEST(Random, SeededSequencesRepeat) {
    Random a(42), b(1);
    b.seed(42);
    EXPECT_EQ(draw(a, 100), draw(b, 100));
    Random c(43);
    EXPECT_NE(draw(c, 100), draw(a, 100));
}

TEST(Random, UniformBelowOne) {
    Random r(7);
    int buckets400[400] = {};
    int dice[7] = {};
    double sum = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        float x = r.next();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        // The uses the rules make of it: table indices and one of six orders.
        ASSERT_LT(static_cast<float>(x * 400), 400.0f);
        ++buckets400[static_cast<int>(std::floor(x * 400))];
        int d = static_cast<int>(std::floor(x * 6 + 1));
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
        ++dice[d];
        sum += x;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.005);
    for (int b : buckets400) EXPECT_GT(b, 350);  // 500 expected in each
    for (int d = 1; d <= 6; ++d) EXPECT_NEAR(dice[d], n / 6.0, n / 60.0);
}

TEST(Random, ReseedAtTheSameClockReadingNeverRepeats) {
    Random r(5);
    std::set<std::vector<float>> seen;
    for (int i = 0; i < 50; ++i) {
        r.reseed(43200.25);
        EXPECT_TRUE(seen.insert(draw(r, 8)).second) << "reseed " << i;
    }
    // From the same state and clock the result is the same (tests can rely on it).
    Random a(9), b(9);
    a.reseed(100.5);
    b.reseed(100.5);
    EXPECT_EQ(draw(a, 10), draw(b, 10));
    Random c(9), d(9);
    c.reseed(100.51);
    d.reseed(100.5);
    EXPECT_NE(draw(c, 10), draw(d, 10));
}
