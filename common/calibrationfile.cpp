#include "common/calibrationfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "common/numbers.h"

namespace CalibrationFile {

namespace {

// The file holds two short lines; reading more than this only invites trouble
// from whatever else may lie at the path.
constexpr qint64 kMaxRead = 64 * 1024;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads one field starting at `pos` and leaves `pos` after its delimiter.
std::string readField(std::string_view text, size_t& pos) {
    const size_t n = text.size();
    while (pos < n && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    std::string field;
    if (pos < n && text[pos] == '"') {
        size_t close = text.find('"', pos + 1);
        size_t stop = close == std::string_view::npos ? n : close;
        field.assign(text.substr(pos + 1, stop - pos - 1));
        pos = close == std::string_view::npos ? n : close + 1;
        // Whatever follows the closing quote up to the delimiter is dropped.
        while (pos < n && text[pos] != ',' && !isLineEnd(text[pos])) ++pos;
    } else {
        size_t start = pos;
        while (pos < n && text[pos] != ',' && !isLineEnd(text[pos])) ++pos;
        field.assign(text.substr(start, pos - start));
    }
    if (pos < n) {
        // One delimiter: a comma, or CR, LF or CR LF.
        if (text[pos] == '\r' && pos + 1 < n && text[pos + 1] == '\n')
            pos += 2;
        else
            ++pos;
    }
    return field;
}

}  // namespace

QString path() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir + QStringLiteral("/Optim_boles.txt");
}

std::optional<std::string> secondField(std::string_view text) {
    size_t pos = 0;
    if (text.empty()) return std::nullopt;
    readField(text, pos);
    // A second field exists only when something follows the first delimiter.
    if (pos >= text.size()) return std::nullopt;
    return readField(text, pos);
}

std::optional<std::string> readSecondField(const QString& file) {
    QFileInfo info(file);
    if (!info.exists() || !info.isFile()) return std::nullopt;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.read(kMaxRead);
    if (bytes.isEmpty()) return std::nullopt;
    return secondField(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

int FileOps::create(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long FileOps::write(int fd, const char* data, size_t size) { return ::write(fd, data, size); }
int FileOps::sync(int fd) { return ::fsync(fd); }
int FileOps::close(int fd) { return ::close(fd); }
int FileOps::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}
int FileOps::remove(const std::string& path) { return ::unlink(path.c_str()); }

namespace {

// Temporary files are named after the file and the writing process, so that
// leftovers can be recognised and two launchers do not write into one.
const QString kTemporaryMark = QStringLiteral(".tmp-");

std::string local(const QString& s) { return QFile::encodeName(s).toStdString(); }

}  // namespace

QString temporaryPath(const QString& file) {
    return file + kTemporaryMark + QString::number(::getpid());
}

bool write(const QString& file, float budgetSeconds, int count) {
    FileOps real;
    return write(file, budgetSeconds, count, real);
}

bool write(const QString& file, float budgetSeconds, int count, FileOps& ops) {
    std::string text = num::Str(budgetSeconds);
    text += "\r\n";
    text += count >= 0 ? " " : "-";
    text +=
        std::to_string(count >= 0 ? static_cast<long long>(count) : -static_cast<long long>(count));
    text += "\r\n";

    // Every step is checked on its own: a full disk shows at write, sync or
    // close depending on the file system, and a buffered writer would only
    // learn of it after it had already replaced the file.
    const std::string target = local(file);
    const std::string temp = local(temporaryPath(file));
    ops.remove(temp);  // one of this process's own, from a failed earlier try
    const int fd = ops.create(temp);
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < text.size()) {
        const long n = ops.write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;  // an error, or no progress
    }
    ok = ok && ops.sync(fd) == 0;
    ok = ops.close(fd) == 0 && ok;
    ok = ok && ops.rename(temp, target) == 0;
    if (!ok) ops.remove(temp);
    return ok;
}

void removeLeftovers(const QString& file) {
    const QFileInfo info(file);
    const QString prefix = info.fileName() + kTemporaryMark;
    QDir dir = info.dir();
    for (const QString& name :
         dir.entryList({prefix + "*"}, QDir::Files | QDir::System | QDir::Hidden)) {
        // Only names this writer makes: the file's name, the mark, a process number.
        bool isNumber = false;
        name.mid(prefix.size()).toLongLong(&isNumber);
        if (isNumber) dir.remove(name);
    }
}

}  // namespace CalibrationFile
