#include "common/ui/calibrationstore.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

namespace CalibrationFile {

namespace {

// The file holds two short lines; reading more than this only invites trouble
// from whatever else may lie at the path.
constexpr qint64 kMaxRead = 64 * 1024;

}  // namespace

QString path() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir + QStringLiteral("/Optim_boles.txt");
}

std::optional<std::string> readText(const QString& file) {
    QFileInfo info(file);
    if (!info.exists() || !info.isFile()) return std::nullopt;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.read(kMaxRead);
    if (bytes.isEmpty() && f.error() != QFileDevice::NoError) return std::nullopt;
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::optional<std::string> readSecondField(const QString& file) {
    const std::optional<std::string> text = readText(file);
    if (!text) return std::nullopt;
    return secondField(*text);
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

bool writeText(const QString& file, const std::string& text) {
    FileOps real;
    return writeText(file, text, real);
}

bool writeText(const QString& file, const std::string& text, FileOps& ops) {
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
