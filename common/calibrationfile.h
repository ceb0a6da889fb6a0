#pragma once
// The small file in which the launcher leaves the particle count it measured
// and from which the model program sizes its crystals.
#include <QString>
#include <optional>
#include <string>

namespace CalibrationFile {

/// Where both programs look for the file: Optim_boles.txt in the per-user
/// runtime folder ($XDG_RUNTIME_DIR on Linux).
QString path();

/// The second field of the file's text: fields end at a comma or a line end,
/// leading blanks are skipped, a field in double quotes is taken without its
/// quotes. Empty when there are fewer than two fields.
std::optional<std::string> secondField(std::string_view text);

/// Reads the file at `file` (bounded in size) and returns its second field;
/// empty when the file is missing, unreadable, not a file, or short.
std::optional<std::string> readSecondField(const QString& file);

/// Writes the file at `file` in its fixed form, replacing any earlier one
/// atomically: the budget and the count as number-to-text, each line ending
/// in CR LF (" .07\r\n 400\r\n"). Returns false when it could not be written.
bool write(const QString& file, float budgetSeconds, int count);

}  // namespace CalibrationFile
