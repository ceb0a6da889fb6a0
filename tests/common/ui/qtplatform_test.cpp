#include "common/ui/qtplatform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <optional>

#include "test_application.h"

namespace {

// Runs each test inside a fresh current directory and restores the old one.
class QtPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        old = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        ASSERT_TRUE(QDir(dir.path()).mkdir("Arxius_models"));
    }
    void TearDown() override { QDir::setCurrent(old); }
    void put(const QString& rel, const QByteArray& bytes, QFile::Permissions perms = {}) {
        QFile f(dir.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        if (perms) {
            ASSERT_TRUE(f.setPermissions(perms));
        }
    }
    QTemporaryDir dir;
    QString old;
    QtPlatform platform;
};

}  // namespace

TEST_F(QtPlatformTest, ClocksAndSeeds) {
    double t = platform.timeOfDay();
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 86400);
    double a = platform.elapsed();
    QThread::msleep(20);
    double b = platform.elapsed();
    EXPECT_GE(a, 0);
    EXPECT_GE(b - a, 0.015);
    EXPECT_NE(platform.seedSource(), platform.seedSource());
}

TEST_F(QtPlatformTest, CurrentDirectoryIsTheProcessOne) {
    EXPECT_EQ(platform.currentDirectory(), QDir::toNativeSeparators(dir.path()).toStdString());
}

namespace {

// The outcome of opening a document, once it is told (at most `ms` later).
std::optional<bool> openAndWait(QtPlatform& port, const std::string& path, int ms = 10000) {
    std::optional<bool> outcome;
    int told = 0;
    port.openDocument(path, [&](bool opened) {
        outcome = opened;
        ++told;
    });
    QElapsedTimer wait;
    wait.start();
    while (!outcome && wait.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Told once only, also after the opener's process is gone.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LE(told, 1);
    return outcome;
}

}  // namespace

TEST_F(QtPlatformTest, MissingDocumentFails) {
    QtPlatform port(dir.filePath("never-run"));
    // No file, and a folder, which is no document.
    for (const char* path : {"Arxius_models/Dades.txt", "Arxius_models"}) {
        SCOPED_TRACE(path);
        bool told = false, opened = true;
        port.openDocument(path, [&](bool ok) {
            told = true;
            opened = ok;
        });
        EXPECT_TRUE(told);  // at once: no opener is run for it
        EXPECT_FALSE(opened);
    }
}

// The opener is run without a shell, with the document's absolute path as its
// one argument; only its exit status 0 counts as opened.
TEST_F(QtPlatformTest, TheOpenersExitStatusTellsWhetherTheDocumentOpened) {
    testapp::ensure();
    // A folder whose name a shell would take apart.
    const QString odd = "Tulvenes $(touch pwned) & 'b'";
    ASSERT_TRUE(QDir(dir.path()).mkpath(odd + "/Arxius_models"));
    ASSERT_TRUE(QDir::setCurrent(dir.filePath(odd)));
    put(odd + "/Arxius_models/T_Tulvenes.pdf", "%PDF-1.4\n");
    const QString args = dir.filePath("args.txt");
    struct Case {
        const char* name;
        const char* exit;
        std::optional<bool> outcome;
    } cases[] = {{"succeeds", "exit 0", true},
                 {"fails", "exit 4", false},
                 {"is killed", "kill -9 $$", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(args);
        const QString opener = dir.filePath(QString("opener-") + c.name);
        put(QDir(dir.path()).relativeFilePath(opener),
            "#!/bin/sh\n{ echo $#; printf '%s\\n' \"$1\"; } > '" + args.toUtf8() + "'\n" + c.exit +
                "\n",
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QtPlatform port(opener);
        EXPECT_EQ(openAndWait(port, "Arxius_models/T_Tulvenes.pdf"), c.outcome);
        QFile f(args);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(f.readAll()),
                  "1\n" + QDir(dir.filePath(odd)).absoluteFilePath("Arxius_models/T_Tulvenes.pdf") +
                      "\n");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(odd + "/pwned")));
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));

    // No opener on the machine: nothing can open the document.
    QtPlatform none(dir.filePath("no-such-opener"));
    EXPECT_EQ(openAndWait(none, "Arxius_models/T_Tulvenes.pdf"), false);
}

// A slow opener does not hold the caller up: the call returns before the
// opener ends, and the event loop goes on until the outcome comes.
TEST_F(QtPlatformTest, ASlowOpenerIsWaitedForWithoutBlocking) {
    testapp::ensure();
    put("Arxius_models/Dades.txt", "");
    // It ends (failing) once the test opens its gate, or after ten seconds.
    const QByteArray gate = dir.filePath("gate").toUtf8();
    put("slow-opener",
        "#!/bin/sh\nn=0\nwhile [ ! -e '" + gate +
            "' ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\nexit 4\n",
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QtPlatform port(dir.filePath("slow-opener"));
    std::optional<bool> outcome;
    port.openDocument("Arxius_models/Dades.txt", [&](bool opened) { outcome = opened; });
    EXPECT_FALSE(outcome);
    int beats = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { ++beats; });
    beat.start(20);
    while (!outcome && beats < 10)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(outcome);  // the loop ran on while the opener waited
    put("gate", "");
    QElapsedTimer wait;
    wait.start();
    while (!outcome && wait.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(outcome, false);
}

TEST_F(QtPlatformTest, StartProgramReportsTheSystemsErrorText) {
    std::string error;
    EXPECT_FALSE(platform.startProgram("Arxius_models/Brismar", error));
    EXPECT_EQ(error, "No such file or directory");
    put("Arxius_models/Brismar", "not a program", QFile::ReadOwner | QFile::WriteOwner);
    error.clear();
    EXPECT_FALSE(platform.startProgram("Arxius_models/Brismar", error));
    EXPECT_EQ(error, "Permission denied");
    // Executable but not a program: the failure comes from starting it.
    QFile(dir.filePath("Arxius_models/Brismar"))
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    error.clear();
    EXPECT_FALSE(platform.startProgram("Arxius_models/Brismar", error));
    EXPECT_NE(error.find(std::strerror(ENOEXEC)), std::string::npos) << error;
}

TEST_F(QtPlatformTest, StartProgramRunsDetachedInTheCurrentDirectory) {
    put("Arxius_models/Brismar", "#!/bin/sh\npwd > started.txt\n",
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    std::string error;
    ASSERT_TRUE(platform.startProgram("Arxius_models/Brismar", error)) << error;
    QFile out(dir.filePath("started.txt"));
    QElapsedTimer wait;
    wait.start();
    QByteArray text;
    while (wait.elapsed() < 10000) {
        if (out.open(QIODevice::ReadOnly)) {
            text = out.readAll().trimmed();
            out.close();
            if (!text.isEmpty()) break;
        }
        QThread::msleep(20);
    }
    EXPECT_EQ(QString::fromLocal8Bit(text), QDir(dir.path()).canonicalPath());
}

TEST_F(QtPlatformTest, DeleteFile) {
    put("Optim_boles.txt", " .07\r\n 400\r\n");
    EXPECT_TRUE(platform.deleteFile(dir.filePath("Optim_boles.txt").toStdString()));
    EXPECT_FALSE(QFile::exists(dir.filePath("Optim_boles.txt")));
    EXPECT_FALSE(platform.deleteFile(dir.filePath("Optim_boles.txt").toStdString()));
}

TEST_F(QtPlatformTest, LoadPictureReadsItRelativeToTheCurrentDirectory) {
    testapp::ensure();  // the picture formats are plug-ins, found through the application
    QImage jpg(40, 80, QImage::Format_RGB32);
    jpg.fill(qRgb(200, 180, 20));
    ASSERT_TRUE(jpg.save(dir.filePath("Arxius_models/Recomana.jpg"), "JPG"));
    QImage png(3, 2, QImage::Format_RGB32);
    png.fill(qRgb(1, 2, 3));
    png.setPixel(2, 1, qRgb(250, 0, 9));
    ASSERT_TRUE(png.save(dir.filePath("exact.png"), "PNG"));
    put("Arxius_models/broken.jpg", "not a picture");

    const std::optional<Image> loaded = platform.loadPicture("Arxius_models/Recomana.jpg");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 40);
    EXPECT_EQ(loaded->height(), 80);
    const std::optional<Image> exact = platform.loadPicture("exact.png");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->pixel(0, 0), rgb(1, 2, 3));
    EXPECT_EQ(exact->pixel(2, 1), rgb(250, 0, 9));
    EXPECT_EQ(platform.loadPicture("Arxius_models/broken.jpg"), std::nullopt);
    EXPECT_EQ(platform.loadPicture("Arxius_models/missing.jpg"), std::nullopt);
    EXPECT_EQ(platform.loadPicture("Arxius_models"), std::nullopt);  // a folder
}

TEST_F(QtPlatformTest, TheCalibrationFileIsReadWrittenAndDeletedAtItsPath) {
    platform.calibrationPath = dir.filePath("Optim_boles.txt");
    EXPECT_EQ(platform.readCalibration(), std::nullopt);  // none yet
    ASSERT_TRUE(platform.writeCalibration(" .07\r\n 400\r\n"));
    EXPECT_EQ(platform.readCalibration(), std::string(" .07\r\n 400\r\n"));
    ASSERT_TRUE(platform.writeCalibration(" .07\r\n 50\r\n"));  // replaced
    EXPECT_EQ(platform.readCalibration(), std::string(" .07\r\n 50\r\n"));

    // What a write cut short left goes with the file, and at start-up.
    put("Optim_boles.txt.tmp-77", "x");
    EXPECT_TRUE(platform.deleteCalibration());
    EXPECT_FALSE(QFile::exists(dir.filePath("Optim_boles.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("Optim_boles.txt.tmp-77")));
    EXPECT_FALSE(platform.deleteCalibration());  // already gone
    put("Optim_boles.txt.tmp-78", "x");
    platform.removeCalibrationLeftovers();
    EXPECT_FALSE(QFile::exists(dir.filePath("Optim_boles.txt.tmp-78")));

    // A folder where the file should be: nothing to read, the write fails.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Optim_boles.txt"));
    EXPECT_EQ(platform.readCalibration(), std::nullopt);
    EXPECT_FALSE(platform.writeCalibration(" .07\r\n 50\r\n"));
}

TEST_F(QtPlatformTest, WordProcessorComesFromTheFactory) {
    EXPECT_EQ(platform.createWordProcessor(), nullptr);
    struct Dummy : WordProcessor {
        bool open(const std::string&) override { return false; }
        bool setVisible(bool) override { return false; }
        bool goTo(int32_t, int16_t) override { return false; }
        bool paste() override { return false; }
    };
    platform.wordProcessorFactory = [] { return std::make_unique<Dummy>(); };
    EXPECT_NE(platform.createWordProcessor(), nullptr);
}
