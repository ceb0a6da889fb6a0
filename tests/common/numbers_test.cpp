/*
 * Fixes the number rules of num with tables of inputs and expected results: rounding, number to
 * text, and text to number. Ties go to the even neighbour, except in Int, which takes the floor.
 * Out of range, CInt throws while NearestInt clamps. Str and StrD put a space where a minus sign
 * would stand, and Val reads as much of a number as the text begins with.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

using namespace num;

TEST(Numbers, CIntRoundsHalfToEvenAndSignalsOverflow) {
    struct Case {
        double in;
        int out;
    };
    const Case cases[] = {
        {0.5, 0},         {1.5, 2},           {2.5, 2},           {-0.5, 0},   {-1.5, -2},
        {-2.5, -2},       {2.4999, 2},        {2.5001, 3},        {7.0, 7},    {32767.4, 32767},
        {32766.5, 32766}, {-32768.5, -32768}, {-32767.5, -32768}, {165.5, 166}};
    for (const auto& c : cases) EXPECT_EQ(CInt(c.in), c.out) << c.in;
    // The range is tested after rounding. 32767.4 becomes 32767 and passes, but 32767.5 ties to
    // 32768 and throws; -32768.5 ties to the even -32768 and passes, while -32768.51 becomes
    // -32769 and throws.
    for (double bad : {32767.5, 32768.0, -32768.51, -32769.5, 1e10, double(NAN), double(INFINITY)})
        EXPECT_THROW(CInt(bad), Overflow) << bad;
}

TEST(Numbers, IntIsFloorAndRound0IsHalfToEven) {
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.2), -3);
    // The float product stays just under 400, so the floor is 399, still a valid index into 400
    // entries.
    EXPECT_EQ(Int(0.9999999f * 400), 399);
    struct Case {
        double in, out;
    };
    const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2}, {3.5, 4},
                          {-2.5, -2}, {5.497, 5}, {5.5, 6}, {4.7407, 5}};
    for (const auto& c : cases) EXPECT_EQ(Round0(c.in), c.out) << c.in;
}

TEST(Numbers, NearestIntIsHalfToEvenAndStaysInRange) {
    for (auto [in, out] : {std::pair{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {40000.5, 40000}})
        EXPECT_EQ(NearestInt(in), out) << in;
    // With the limits at half of int's range, the sum or difference of two results still fits in
    // an int. NaN has no nearest integer and gives 0.
    constexpr int half = std::numeric_limits<int>::max() / 2;
    EXPECT_EQ(NearestInt(NAN), 0);
    EXPECT_EQ(NearestInt(INFINITY), half);
    EXPECT_EQ(NearestInt(1e300), half);
    EXPECT_EQ(NearestInt(-INFINITY), std::numeric_limits<int>::min() / 2);
}

TEST(Numbers, StrOfFloat) {
    struct Case {
        float in;
        const char* out;
    };
    // Seven significant digits are kept, so 0.15000001 prints as .15. 1234567 still fits as plain
    // digits, while 12345678 needs eight and turns to an exponent. The zero before the point is
    // dropped, and negative zero prints like zero.
    const Case cases[] = {{0.f, " 0"},
                          {-0.f, " 0"},
                          {0.07f, " .07"},
                          {-1.5f, "-1.5"},
                          {660.f, " 660"},
                          {13.8f, " 13.8"},
                          {7.f, " 7"},
                          {-0.25f, "-.25"},
                          {F(900 * std::sqrt(2.0)), " 1272.792"},
                          {1.f / 3, " .3333333"},
                          {0.15000001f, " .15"},
                          {1234567.f, " 1234567"},
                          {12345678.f, " 1.234568E+07"},
                          {1e8f, " 1E+08"},
                          {0.0001f, " .0001"},
                          {0.00001f, " 1E-05"},
                          {-2.5e-7f, "-2.5E-07"},
                          {400.f, " 400"},
                          {100.5f, " 100.5"}};
    for (const auto& c : cases) EXPECT_EQ(Str(c.in), c.out) << c.in;
}

TEST(Numbers, StrOfDouble) {
    // Doubles keep fifteen digits: 123456789012345 stays plain, while 1e15 would need sixteen and
    // gets an exponent.
    EXPECT_EQ(StrD(0.1), " .1");
    EXPECT_EQ(StrD(1.0 / 3), " .333333333333333");
    EXPECT_EQ(StrD(-1272.79220614), "-1272.79220614");
    EXPECT_EQ(StrD(1e15), " 1E+15");
    EXPECT_EQ(StrD(123456789012345.0), " 123456789012345");
}

TEST(Numbers, ValReadsTheNumericPrefix) {
    struct Case {
        const char* in;
        double out;
    };
    // A comma ends the number, so "0,07" is 0. D works as an exponent letter like E, an exponent
    // without digits is dropped ("2e+" is 2), and a blank after the sign leaves no number at all.
    const Case cases[] = {{"0,07", 0},       {"07", 7},      {" 12abc", 12}, {"abc", 0},
                          {"-3.5e2", -350},  {"", 0},        {" .07", 0.07}, {"+4", 4},
                          {"\t 128\r", 128}, {"1.5.3", 1.5}, {"2e", 2},      {"2e+", 2},
                          {"1E3x", 1000},    {"-", 0},       {".", 0},       {"-.5", -0.5},
                          {"3D2", 300},      {"  - 5", 0},   {"1e-400", 0},  {"166", 166}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.in), c.out) << c.in;
    EXPECT_TRUE(std::isinf(Val("1e400")));
    EXPECT_TRUE(std::isinf(Val(std::string(5000, '9'))));
}
