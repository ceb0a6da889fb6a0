#pragma once
// The few command-line options both programs answer (help and version), and
// the check that a graphical session is there, all decided before the
// toolkit starts: without a display Qt's start-up would abort the process.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cli {

/// What a program says about itself on its command line.
struct Program {
    const char* name;     ///< "Velkano"
    const char* purpose;  ///< one or two Catalan lines: what it does
};

extern const Program kVelkano;
extern const Program kBrismar;

/// The answer to a command line: exit at once with `exitCode` after writing
/// `out` to standard output and `err` to standard error, or go on.
struct Outcome {
    bool proceed = true;
    int exitCode = 0;
    std::string out;
    std::string err;
};

/// Reads the environment: a variable's value, or nullptr when it is unset.
using Environment = std::function<const char*(const char*)>;

/// The usage text of `program` (ends in a newline).
std::string usage(const Program& program);

/// Decides from the arguments (without the program's own name) and the
/// environment: -h/--help print the usage and --version the version (exit 0),
/// anything unknown prints the usage on standard error (exit 2), and with
/// no display for the platform Qt would pick, one line says that a graphical
/// session is needed (exit 1). Qt's own generic options (-platform, -display,
/// -style...) are let through to Qt.
Outcome check(const Program& program, const std::vector<std::string>& args, const Environment& env);

/// `check` on the real command line and environment; prints its texts and
/// returns the exit code when the program is to end here.
std::optional<int> handle(const Program& program, int argc, char** argv);

}  // namespace cli
