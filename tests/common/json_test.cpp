// The page's JSON writer: strings escaped as JSON wants them, and numbers
// written exactly as "%.9g" writes them, whole ones by the quick way too.
#include "web/json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

TEST(JsonWriter, StringsGoEscapedOnlyWhereJsonNeedsIt) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", R"("")"},
        {"Caja", R"("Caja")"},
        {"sòlid - líquid", "\"sòlid - líquid\""},
        {R"(a "b" c)", R"("a \"b\" c")"},
        {R"(C:\dir\)", R"("C:\\dir\\")"},
        {"line\r\nnext\tend", R"("line\r\nnext\tend")"},
        {std::string("\x01x\x1f", 3), R"("\u0001x\u001f")"},
        {"\"", R"("\"")"},
    };
    for (const auto& c : cases) {
        std::string o;
        json::str(o, c.in);
        EXPECT_EQ(o, c.out) << c.in;
    }
}

TEST(JsonWriter, NumbersAsPrintfWritesThem) {
    const double cases[] = {0,
                            -0.0,
                            1,
                            -5,
                            20,
                            14483455,
                            999999999,
                            -999999999,
                            1e9,
                            -1e9,
                            2147483648,
                            4294967295,
                            0.5,
                            -0.25,
                            8.25,
                            1e-7,
                            123456789.5,
                            1e300,
                            std::numeric_limits<double>::infinity()};
    for (double v : cases) {
        char want[32];
        std::snprintf(want, sizeof want, "%.9g", v);
        std::string o;
        json::num(o, v);
        EXPECT_EQ(o, want) << v;
    }
}
