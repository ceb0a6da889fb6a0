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

/// The file operations the writer needs, on POSIX descriptors, with their
/// return values and errno. The base class does them for real; tests derive
/// a fake that fails one of them.
class FileOps {
  public:
    virtual ~FileOps() = default;
    /// Creates a new file for writing; a descriptor, or -1.
    virtual int create(const std::string& path);
    virtual long write(int fd, const char* data, size_t size);
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
};

/// Writes the file at `file` in its fixed form, replacing any earlier one
/// atomically: the budget and the count as number-to-text, each line ending
/// in CR LF (" .07\r\n 400\r\n"). The text goes to a temporary file beside
/// it, which is synced and then renamed over `file`; when any step fails
/// (a full disk, say) the earlier file stays as it was, the temporary file
/// is removed and the result is false.
bool write(const QString& file, float budgetSeconds, int count);
bool write(const QString& file, float budgetSeconds, int count, FileOps& ops);

/// The name of the temporary file `write` uses for `file`.
QString temporaryPath(const QString& file);

/// Removes temporary files that writes of `file` cut short (by a crash or a
/// kill) left in its folder.
void removeLeftovers(const QString& file);

}  // namespace CalibrationFile
