/*
 * Runs the Qt-backed platform services against the real system: clocks, files, started programs
 * and the word processor factory. The fixture moves the whole process into a temporary folder, so
 * relative paths such as Arxius_models/Brismar resolve there. Tests create what they need with put
 * and then check both the result and any error text.
 */
#include "common/ui/qtplatform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstring>

namespace {

// Runs each test inside a fresh current directory and restores the old one.
class QtPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        old = QDir::currentPath();
        // The old path must be saved before this change, since TearDown returns to it. A failed
        // ASSERT in SetUp also keeps the test body from running in the wrong directory.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        ASSERT_TRUE(QDir(dir.path()).mkdir("Arxius_models"));
    }
    // Runs before the fixture's members are destroyed, so the process has left the folder by the
    // time QTemporaryDir removes it.
    void TearDown() override { QDir::setCurrent(old); }
    // Empty perms keep the permissions the file was created with. A failed ASSERT in here returns
    // only from this helper, not from the calling test.
    void put(const QString& rel, const QByteArray& bytes, QFile::Permissions perms = {}) {
        QFile f(dir.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing flushes the bytes and lets the file be run afterwards: Linux refuses to execute
        // a file that is still open for writing.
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
    // elapsed() counts in seconds, so a sleep of 20 ms should show as about 0.02; the bound leaves
    // some slack for clock precision.
    EXPECT_GE(b - a, 0.015);
    EXPECT_NE(platform.seedSource(), platform.seedSource());
}

TEST_F(QtPlatformTest, CurrentDirectoryIsTheProcessOne) {
    EXPECT_EQ(platform.currentDirectory(), QDir::toNativeSeparators(dir.path()).toStdString());
}

TEST_F(QtPlatformTest, MissingDocumentFails) {
    EXPECT_FALSE(platform.openDocument("Arxius_models/Dades.txt"));
    EXPECT_FALSE(platform.openDocument("Arxius_models"));  // a folder is no document
}

TEST_F(QtPlatformTest, StartProgramReportsTheSystemsErrorText) {
    std::string error;
    EXPECT_FALSE(platform.startProgram("Arxius_models/Brismar", error));
    EXPECT_EQ(error, "No such file or directory");
    put("Arxius_models/Brismar", "not a program", QFile::ReadOwner | QFile::WriteOwner);
    // Cleared so that a message left from the previous attempt cannot satisfy the next check.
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
    // The program is detached, so there is nothing to wait on and the test polls for up to ten
    // seconds. The shell creates started.txt before pwd writes to it, so an empty file means
    // trying again.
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
    // Deleting the same path again must report failure, because the file is already gone.
    EXPECT_FALSE(platform.deleteFile(dir.filePath("Optim_boles.txt").toStdString()));
}

TEST_F(QtPlatformTest, WordProcessorComesFromTheFactory) {
    // With no factory set the result is null; callers get an object only after one is assigned.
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
