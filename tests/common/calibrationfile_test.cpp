// The calibration file's text: the field the model program reads and the
// form the launcher writes.
#include "common/calibrationfile.h"

#include <gtest/gtest.h>

#include "common/numbers.h"

using CalibrationFile::secondField;
using Field = std::optional<std::string>;

TEST(CalibrationText, SecondFieldRules) {
    struct Case {
        const char* text;
        Field field;
    };
    const Case cases[] = {
        {" .07\r\n 400\r\n", "400"},  // leading blanks skipped
        {" .07\r\n 128\r\n", "128"},
        {" .07\n16\n", "16"},
        {" .07\r200", "200"},
        {" .07\r\n\t166", "166"},
        {"0,07\r\n 128\r\n", "07"},  // the comma ends the first field
        {" .07,  5,6\r\n", "5"},
        {" .07\r\n", std::nullopt},  // one line only
        {" .07", std::nullopt},
        {"", std::nullopt},
        {" .07\r\n\r\n", ""},               // an empty second line
        {"\"0,07\",\"1,28\"\r\n", "1,28"},  // quoted fields keep their commas
        {" .07\r\n \"200\"x,9\r\n", "200"},
        {" .07\r\n\"200", "200"},       // an unclosed quote runs to the end
        {"\"a\r\nb\"\r\n 9\r\n", "9"},  // a line end inside quotes belongs to the field
        {"abc\r\n-50\r\n", "-50"},
    };
    for (const auto& c : cases) {
        Field got = secondField(c.text);
        EXPECT_EQ(got, c.field) << "text: " << c.text;
    }
}

TEST(CalibrationText, TheFixedFormOfABudgetAndACount) {
    EXPECT_EQ(CalibrationFile::text(0.07f, 400), " .07\r\n 400\r\n");
    EXPECT_EQ(CalibrationFile::text(0.07f, 50), " .07\r\n 50\r\n");
    EXPECT_EQ(CalibrationFile::text(num::F(num::Val("0.07")), 60).substr(0, 6), " .07\r\n");
    EXPECT_EQ(CalibrationFile::text(-1.5f, -3), "-1.5\r\n-3\r\n");
    for (int count = 50; count <= 400; count += 10) {
        const Field f = secondField(CalibrationFile::text(0.07f, count));
        ASSERT_TRUE(f.has_value()) << count;
        EXPECT_EQ(num::Val(*f), count);
    }
}
