#pragma once
// The calibration file on disk, for the real port: where it lies, its bounded
// read, and the writer that replaces it atomically.
#include <QString>
#include <optional>
#include <string>

#include "common/calibrationfile.h"

namespace CalibrationFile {

/// Where both programs look for the file: Optim_boles.txt in the per-user
/// runtime folder ($XDG_RUNTIME_DIR on Linux).
QString path();

/// The text of the file at `file` (bounded in size); empty when the file is
/// missing, unreadable or not a file.
std::optional<std::string> readText(const QString& file);

/// The second field of the file at `file`; empty when the file is missing,
/// unreadable, not a file, or short.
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

/// Writes `text` to the file at `file`, replacing any earlier one
/// atomically. The text goes to a temporary file beside it, which is synced
/// and then renamed over `file`; when any step fails (a full disk, say) the
/// earlier file stays as it was, the temporary file is removed and the
/// result is false.
bool writeText(const QString& file, const std::string& text);
bool writeText(const QString& file, const std::string& text, FileOps& ops);

/// The name of the temporary file `writeText` uses for `file`.
QString temporaryPath(const QString& file);

/// Removes temporary files that writes of `file` cut short (by a crash or a
/// kill) left in its folder.
void removeLeftovers(const QString& file);

}  // namespace CalibrationFile
