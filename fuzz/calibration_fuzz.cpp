// libFuzzer target for the calibration file reader: the text splitter, the
// bounded file read and the numeric prefix reading that follows it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/calibrationfile.h"
#include "common/numbers.h"
#include "common/ui/calibrationstore.h"

namespace {
const QString& scratchFile() {
    static QTemporaryDir dir;
    static const QString file = dir.filePath(QStringLiteral("Optim_boles.txt"));
    return file;
}

void useField(const std::optional<std::string>& field) {
    if (!field) return;
    double v = num::Val(*field) * 2;
    try {
        (void)num::CInt(v);
    } catch (const num::Overflow&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto direct = CalibrationFile::secondField(text);
    useField(direct);

    // The same bytes through the file reader must give the same field.
    QFile f(scratchFile());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        f.close();
        auto fromFile = CalibrationFile::readSecondField(scratchFile());
        if (size <= 64 * 1024 && fromFile != direct) std::abort();
        useField(fromFile);
    }
    return 0;
}
