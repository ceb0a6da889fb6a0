/*
 * Carries out a program's requests to the system through Qt and the C library: clocks, files,
 * clipboard, dialogs and other programs. Relative paths of documents, programs and pictures are
 * taken from the current directory at the moment of the call. The calibration and the remembered
 * language share one folder, so moving the first moves the second. Failures come back as false,
 * null or an empty value rather than as exceptions. Opening a document is the one request that may
 * answer after it returns, so it needs a running event loop, and the dialogs need a QApplication.
 */
#include "common/ui/qtplatform.h"

#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QSaveFile>
#include <QTime>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "common/i18n.h"
#include "common/ui/calibrationstore.h"
#include "common/ui/drawingpainter.h"
#include "common/ui/qtimage.h"
#include "common/ui/savefolder.h"
#include "common/ui/translations.h"

namespace {
// An absolute path comes back unchanged; with /a/b as the current directory, "c.txt" becomes
// /a/b/c.txt.
QString resolve(const std::string& relativePath) {
    return QDir::current().absoluteFilePath(QString::fromStdString(relativePath));
}
}  // namespace

QtPlatform::QtPlatform(QString opener) : opener_(std::move(opener)) { started_.start(); }

QtPlatform::~QtPlatform() {
    // The document's program may still be starting, or the opener waits for
    // it: neither is stopped with this program, and nobody hears the outcome.
    for (QProcess* p : openers_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        // Disconnecting comes first, so that no callback reaches a caller during the teardown. A
        // running process must then leave its parent: `openers_` deletes its children, and
        // deleting a running QProcess kills its program.
        p->disconnect();
        if (p->state() == QProcess::NotRunning)
            delete p;
        else
            p->setParent(nullptr);
    }
}

// Seconds since local midnight: 01:00:00.500 gives 3600.5. The value drops back to 0 at midnight,
// so differences across it are negative.
double QtPlatform::timeOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// Seconds since this object was constructed, with a nanosecond count behind them.
double QtPlatform::elapsed() { return static_cast<double>(started_.nsecsElapsed()) / 1e9; }

unsigned long long QtPlatform::seedSource() {
    unsigned long long t = static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch());
    unsigned long long n = static_cast<unsigned long long>(started_.nsecsElapsed());
    unsigned long long pid = static_cast<unsigned long long>(QCoreApplication::applicationPid());
    // The process number keeps two programs started in the same millisecond apart. The products
    // overflow on purpose: unsigned arithmetic wraps. The shift and multiply rounds below spread a
    // change in a few low bits over the whole result.
    unsigned long long z = t * 0x9e3779b97f4a7c15ULL ^ (n << 17) ^ (pid * 0xbf58476d1ce4e5b9ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::string QtPlatform::currentDirectory() {
    return QDir::toNativeSeparators(QDir::currentPath()).toStdString();
}

// For a path that is not an existing file, `done` runs before this returns; otherwise it usually
// runs later. It never runs if the platform is destroyed first, so callers must not count on an
// answer.
void QtPlatform::openDocument(const std::string& relativePath,
                              std::function<void(bool opened)> done) {
    const QString abs = resolve(relativePath);
    if (!QFileInfo(abs).isFile()) {
        done(false);
        return;
    }
    // Starting the desktop's opener says nothing about the document: only its
    // exit status tells whether some program took the file. It may take a
    // while (or, on some desktops, last as long as the document's program),
    // so the answer comes from the event loop.
    auto* p = new QProcess(&openers_);
    p->setProgram(opener_);
    p->setArguments({abs});
    p->setWorkingDirectory(QDir::currentPath());
    p->setStandardInputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    // Both connections hold copies of `finish`, so the callback lives behind a shared pointer:
    // emptying it through one copy empties it for the other.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto finish = [p, pending](bool opened) {
        if (!*pending) return;  // the outcome is told once
        // Taken out before it is called, so a repeated signal finds nothing left to tell. The call
        // comes last, when the process is already disconnected and due for deletion.
        const std::function<void(bool)> tell = std::move(*pending);
        *pending = nullptr;
        p->disconnect();
        p->deleteLater();
        tell(opened);
    };
    QObject::connect(p, &QProcess::finished, p, [finish](int code, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [finish](QProcess::ProcessError e) {
        // A crash is told by `finished` as well; a failed start only here.
        if (e == QProcess::FailedToStart) finish(false);
    });
    p->start();
}

void QtPlatform::clipboardClear() {
    // The clipboard exists only with a GUI application; under a plain QCoreApplication, or none,
    // the cast gives null and the call does nothing.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QGuiApplication::clipboard()->clear();
}

void QtPlatform::clipboardSetText(const std::string& text) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtPlatform::clipboardText() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtPlatform::messageBox(const std::string& text, const std::string& caption) {
    // The core's Catalan words in the language in use.
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(i18n::tr(caption.c_str())),
                    QString::fromUtf8(i18n::tr(text.c_str())), QMessageBox::Ok,
                    QApplication::activeWindow());
    // The active window may be null, and a box without a parent must still block all windows.
    // `exec` runs its own event loop, so timers and document answers can arrive before this
    // returns.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// Null when no factory is set; callers must check.
std::unique_ptr<WordProcessor> QtPlatform::createWordProcessor() {
    if (!wordProcessorFactory) return nullptr;
    return wordProcessorFactory();
}

bool QtPlatform::startProgram(const std::string& relativePath, std::string& error) {
    QString abs = resolve(relativePath);
    QFileInfo info(abs);
    // QProcess reports a missing or non-executable program only vaguely;
    // give the system's own words for these two common cases.
    if (!info.exists()) {
        error = std::strerror(ENOENT);
        return false;
    }
    // Directories usually carry the execute permission too, as the right to enter them, so they
    // are ruled out separately.
    if (info.isDir() || !info.isExecutable()) {
        error = std::strerror(EACCES);
        return false;
    }
    QProcess process;
    process.setProgram(abs);
    process.setWorkingDirectory(QDir::currentPath());
    // The detached program outlives the local `process`. `error` is written only on failure.
    if (process.startDetached()) return true;
    error = process.errorString().toStdString();
    // With `errno` at 0 the system's text would describe a success, so EIO stands in.
    if (error.empty()) error = std::strerror(errno ? errno : EIO);
    return false;
}

std::optional<Image> QtPlatform::loadPicture(const std::string& relativePath) {
    QImage img;
    if (!img.load(resolve(relativePath))) return std::nullopt;
    return fromQImage(img);
}

QString QtPlatform::calibrationFile() const {
    return calibrationPath.isEmpty() ? CalibrationFile::path() : calibrationPath;
}

std::optional<std::string> QtPlatform::readCalibration() {
    return CalibrationFile::readText(calibrationFile());
}

bool QtPlatform::writeCalibration(const std::string& text) {
    return CalibrationFile::writeText(calibrationFile(), text);
}

bool QtPlatform::deleteCalibration() {
    // The path is settled once, so both steps act on the same file. Leftovers go even if the
    // removal fails, but the result tells only of the file itself: false when there was none.
    const QString file = calibrationFile();
    const bool removed = QFile::remove(file);
    CalibrationFile::removeLeftovers(file);
    return removed;
}

void QtPlatform::removeCalibrationLeftovers() {
    CalibrationFile::removeLeftovers(calibrationFile());
}

QString QtPlatform::languageFile() const {
    return QFileInfo(calibrationFile()).dir().filePath(QStringLiteral("Idioma.txt"));
}

std::vector<std::string> QtPlatform::preferredLanguages() {
    return i18n::languagesFromEnvironment([](const char* name) { return std::getenv(name); });
}

std::optional<std::string> QtPlatform::rememberedLanguage() {
    std::optional<std::string> text = CalibrationFile::readText(languageFile());
    if (!text) return std::nullopt;
    // "ca\r\n" gives "ca"; without a line end, `find_first_of` gives npos and `substr` takes the
    // whole text.
    const size_t end = text->find_first_of("\r\n");
    std::string code = text->substr(0, end);
    if (!i18n::isLanguage(code)) return std::nullopt;
    return code;
}

bool QtPlatform::rememberLanguage(const std::string& code) {
    return CalibrationFile::writeText(languageFile(), code + "\n");
}

void QtPlatform::useToolkitLanguage(const std::string& code) { installToolkitTexts(code); }

bool QtPlatform::deleteFile(const std::string& path) {
    return QFile::remove(QString::fromStdString(path));
}

void QtPlatform::endProgram() {
    // `_Exit` skips destructors and exit handlers, so buffered output is flushed here first.
    std::fflush(nullptr);
    std::_Exit(0);
}

Platform::SaveResult QtPlatform::saveFile(const std::string& suggestedName, const std::string& type,
                                          const std::string& bytes) {
    const QString name = QString::fromStdString(suggestedName);
    const QString suffix = QFileInfo(name).suffix();
    const QString filter = type == "image/png"  ? QStringLiteral("Imatge PNG (*.png)")
                           : type == "text/csv" ? QStringLiteral("Full de càlcul CSV (*.csv)")
                                                : QStringLiteral("*.") + suffix;
    QString path =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Desa"),
                                     QDir(savefolder::current()).filePath(name), filter);
    if (path.isEmpty()) return SaveResult::Cancelled;
    savefolder::remember(path);
    // With "dibuix.png" suggested, a typed "casa" becomes "casa.png", while "casa.v2" stays, since
    // "v2" counts as a suffix.
    if (!suffix.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += "." + suffix;
    // QSaveFile writes to a temporary file that `commit` puts in place; returning earlier discards
    // it and leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return SaveResult::Failed;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size()))
        return SaveResult::Failed;
    return file.commit() ? SaveResult::Saved : SaveResult::Failed;
}

// The string holds raw bytes, zeros included, so use its size and not a terminator. Empty means
// the encoding failed.
std::string QtPlatform::drawingAsPng(const Drawing& d) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!drawingImage(d).save(&buffer, "PNG")) return {};
    return png.toStdString();
}
