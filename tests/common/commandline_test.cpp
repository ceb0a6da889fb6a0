/*
 * Checks how a command line plus environment variables decide whether a program starts, which exit
 * code it gives and what it prints. The first test is one table: each row goes to cli::check
 * together with a lookup that reads the row's own map in place of the real environment. Output is
 * compared by its start only, so the tail of a usage text may change without touching the rows.
 * The second test calls cli::usage directly for both programs.
 */
#include "common/commandline.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// In the rows, exitCode is 0 when the program proceeds or has answered, 1 for a missing session
// and 2 for a refused argument. The loop below relies on 1 meaning a one-line message.
struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    bool proceed;
    int exitCode;
    const char* out;  // start of standard output ("" for none)
    const char* err;  // start of standard error ("" for none)
};

const std::map<std::string, std::string> kX11 = {{"DISPLAY", ":0"}};
const std::map<std::string, std::string> kNone = {};
const char* kNoSession = "Velkano: cal una sessió gràfica";

}  // namespace

TEST(CommandLine, AnswersHelpVersionUnknownOptionsAndAMissingDisplay) {
    const Case cases[] = {
        // Help and version answer with or without a display.
        {{"--help"}, kX11, false, 0, "Ús: Velkano [opció]\n", ""},
        {{"-h"}, kNone, false, 0, "Ús: Velkano [opció]\n", ""},
        {{"--version"}, kNone, false, 0, "Velkano 1.0\n", ""},
        {{"-platform", "offscreen", "--help"}, kNone, false, 0, "Ús: Velkano", ""},
        // Anything else is refused with the usage on standard error.
        {{"--helpme"}, kX11, false, 2, "", "Velkano: opció desconeguda: --helpme\nÚs: Velkano"},
        {{"-x"}, kNone, false, 2, "", "Velkano: opció desconeguda: -x\nÚs: Velkano"},
        {{"fitxer.txt"}, kX11, false, 2, "", "Velkano: argument de més: fitxer.txt\nÚs:"},
        // Without arguments: a display (or a platform without one) is needed.
        {{}, kX11, true, 0, "", ""},
        {{}, {{"WAYLAND_DISPLAY", "wayland-0"}}, true, 0, "", ""},
        {{}, kNone, false, 1, "", kNoSession},
        {{}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false, 1, "", kNoSession},
        {{}, {{"QT_QPA_PLATFORM", "offscreen"}}, true, 0, "", ""},
        {{}, {{"QT_QPA_PLATFORM", "minimal"}}, true, 0, "", ""},
        {{}, {{"QT_QPA_PLATFORM", "xcb"}}, false, 1, "", kNoSession},
        {{}, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, false, 1, "", kNoSession},
        {{}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, true, 0, "", ""},
        {{}, {{"QT_QPA_PLATFORM", "wayland-egl"}}, false, 1, "", kNoSession},
        // Qt's own options pass, and choose the platform or the display.
        {{"-platform", "offscreen"}, kNone, true, 0, "", ""},
        {{"--platform=offscreen"}, kNone, true, 0, "", ""},
        {{"-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, false, 1, "", kNoSession},
        {{"-display", ":3", "-reverse", "-style=Fusion"}, kNone, true, 0, "", ""},
        {{"-style", "Fusion", "-geometry", "10x10"}, kX11, true, 0, "", ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        for (const auto& [k, v] : c.env) line += k + "=" + v + " ";
        SCOPED_TRACE(line);
        // A variable missing from the map yields null and one set to nothing yields "", as getenv
        // does; the row with an empty DISPLAY needs that difference. The returned pointer belongs
        // to c.env, which outlives the call.
        const cli::Outcome o = cli::check(cli::kVelkano, c.args, [&](const char* name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(o.proceed, c.proceed);
        EXPECT_EQ(o.exitCode, c.exitCode);
        EXPECT_TRUE(o.out.starts_with(c.out)) << o.out;
        EXPECT_TRUE(o.err.starts_with(c.err)) << o.err;
        // Every string starts with "", so the prefix checks above pass on unexpected output when a
        // row expects none. Comparing emptiness closes that gap.
        EXPECT_EQ(o.out.empty(), *c.out == '\0') << o.out;
        EXPECT_EQ(o.err.empty(), *c.err == '\0') << o.err;
        // A message is one line; a usage text ends its last line.
        if (c.exitCode == 1) {
            // The first newline must also be the last character. On an empty text both sides would
            // wrap to npos and agree, so it is the emptiness check above that catches a missing
            // message.
            EXPECT_EQ(o.err.find('\n'), o.err.size() - 1);
        }
        // The guard is needed because back() on an empty string is undefined.
        if (!o.out.empty()) {
            EXPECT_EQ(o.out.back(), '\n');
        }
    }
}

TEST(CommandLine, EachProgramNamesItselfInItsUsage) {
    for (const cli::Program* p : {&cli::kVelkano, &cli::kBrismar}) {
        const std::string text = cli::usage(*p);
        EXPECT_TRUE(text.starts_with(std::string("Ús: ") + p->name + " [opció]\n"));
        EXPECT_NE(text.find("--help"), std::string::npos);
        EXPECT_NE(text.find("--version"), std::string::npos);
    }
}
