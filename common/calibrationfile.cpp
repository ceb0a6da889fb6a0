#include "common/calibrationfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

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

bool write(const QString& file, float budgetSeconds, int count) {
    QByteArray text;
    text += QByteArray::fromStdString(num::Str(budgetSeconds));
    text += "\r\n";
    text += count >= 0 ? " " : "-";
    text +=
        QByteArray::number(count >= 0 ? static_cast<qint64>(count) : -static_cast<qint64>(count));
    text += "\r\n";
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(text) != text.size()) {
        out.cancelWriting();
        out.commit();
        return false;
    }
    return out.commit();
}

}  // namespace CalibrationFile
