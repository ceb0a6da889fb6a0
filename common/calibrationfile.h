#pragma once
// The small file in which the launcher leaves the particle count it measured
// and from which the model program sizes its crystals: its text. The port
// reads and writes the file itself.
#include <optional>
#include <string>
#include <string_view>

namespace CalibrationFile {

/// The second field of the file's text: fields end at a comma or a line end,
/// leading blanks are skipped, a field in double quotes is taken without its
/// quotes. Empty when there are fewer than two fields.
std::optional<std::string> secondField(std::string_view text);

/// The file's text in its fixed form: the budget and the count as
/// number-to-text, each line ending in CR LF (" .07\r\n 400\r\n").
std::string text(float budgetSeconds, int count);

}  // namespace CalibrationFile
