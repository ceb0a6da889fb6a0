#include "common/calibrationfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>

#include "common/numbers.h"

using CalibrationFile::readSecondField;
using CalibrationFile::secondField;
using Field = std::optional<std::string>;

TEST(CalibrationText, SecondFieldRules) {
    struct Case {
        const char* text;
        Field field;
    };
    const Case cases[] = {
        {" .07\r\n 400\r\n", "400"},  // leading blanks skipped
        {" .07\r\n 128\r\n", "128"},
        {" .07\n16\n", "16"},
        {" .07\r200", "200"},
        {" .07\r\n\t166", "166"},
        {"0,07\r\n 128\r\n", "07"},  // the comma ends the first field
        {" .07,  5,6\r\n", "5"},
        {" .07\r\n", std::nullopt},  // one line only
        {" .07", std::nullopt},
        {"", std::nullopt},
        {" .07\r\n\r\n", ""},               // an empty second line
        {"\"0,07\",\"1,28\"\r\n", "1,28"},  // quoted fields keep their commas
        {" .07\r\n \"200\"x,9\r\n", "200"},
        {" .07\r\n\"200", "200"},       // an unclosed quote runs to the end
        {"\"a\r\nb\"\r\n 9\r\n", "9"},  // a line end inside quotes belongs to the field
        {"abc\r\n-50\r\n", "-50"},
    };
    for (const auto& c : cases) {
        Field got = secondField(c.text);
        EXPECT_EQ(got, c.field) << "text: " << c.text;
    }
}

class CalibrationFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("Optim_boles.txt");
    }
    void put(const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray bytes() {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
    QString file;
};

TEST_F(CalibrationFileTest, ReadsTheSecondLine) {
    struct Case {
        const char* bytes;
        Field field;
    };
    const Case cases[] = {{" .07\r\n 128\r\n", "128"}, {" .07\r\n 16\r\n", "16"},
                          {" .07\r\n 200\r\n", "200"}, {" .07\r\n 166\r\n", "166"},
                          {"0,07\r\n 128\r\n", "07"},  {" .07\r\n", std::nullopt},
                          {"", std::nullopt}};
    for (const auto& c : cases) {
        put(c.bytes);
        EXPECT_EQ(readSecondField(file), c.field) << c.bytes;
    }
}

TEST_F(CalibrationFileTest, WhateverLiesAtThePathIsHandled) {
    EXPECT_EQ(readSecondField(file), std::nullopt);  // no file
    EXPECT_EQ(readSecondField(QString()), std::nullopt);

    ASSERT_TRUE(QDir(dir.path()).mkdir("Optim_boles.txt"));  // a folder
    EXPECT_EQ(readSecondField(file), std::nullopt);
    ASSERT_TRUE(QDir(dir.path()).rmdir("Optim_boles.txt"));

    // A named pipe: opening it for reading would wait for a writer forever.
    ASSERT_EQ(mkfifo(file.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(readSecondField(file), std::nullopt);
    ASSERT_TRUE(QFile::remove(file));

    // A link to nowhere.
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), file));
    EXPECT_EQ(readSecondField(file), std::nullopt);
    ASSERT_TRUE(QFile::remove(file));

    // Binary: some field comes back, and reading it as a number gives no count.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary.append(static_cast<char>((i * 37 + 11) & 0xff));
    put(binary);
    Field f = readSecondField(file);
    if (f) {
        EXPECT_NO_THROW((void)num::Val(*f));
    }
    put(QByteArray("\0\0\r\n\0 12\r\n", 10));
    EXPECT_EQ(readSecondField(file), std::string("\0 12", 4));
}

TEST_F(CalibrationFileTest, UnreadableFile) {
    put(" .07\r\n 128\r\n");
    ASSERT_EQ(chmod(file.toLocal8Bit().constData(), 0), 0);
    if (geteuid() != 0) {
        EXPECT_EQ(readSecondField(file), std::nullopt);
        return;
    }
    // Permissions do not stop the superuser: read as an ordinary user in a
    // child process instead.
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        _exit(readSecondField(file).has_value() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: read anyway, 3: could not drop privileges";
}

TEST_F(CalibrationFileTest, MegabytesOfDigitsAreReadOnlyInPart) {
    QByteArray big(" .07\r\n");
    big.append(QByteArray(8 * 1024 * 1024, '7'));
    big.append("\r\n");
    put(big);
    auto t0 = std::chrono::steady_clock::now();
    Field f = readSecondField(file);
    auto took = std::chrono::steady_clock::now() - t0;
    ASSERT_TRUE(f.has_value());
    EXPECT_LE(f->size(), 64u * 1024u);
    EXPECT_EQ(f->find_first_not_of('7'), std::string::npos);
    EXPECT_THROW(num::CInt(num::Val(*f) * 2), num::Overflow);
    EXPECT_LT(took, std::chrono::seconds(5));  // a sanity bound, not a speed goal
}

TEST_F(CalibrationFileTest, WritesTheFixedFormAndReplacesAnEarlierFile) {
    put(QByteArray(1000, 'x'));
    ASSERT_TRUE(CalibrationFile::write(file, 0.07f, 400));
    EXPECT_EQ(bytes(), QByteArray(" .07\r\n 400\r\n"));
    ASSERT_TRUE(CalibrationFile::write(file, 0.07f, 50));
    EXPECT_EQ(bytes(), QByteArray(" .07\r\n 50\r\n"));
    ASSERT_TRUE(CalibrationFile::write(file, num::F(num::Val("0.07")), 60));
    EXPECT_EQ(bytes().left(6), QByteArray(" .07\r\n"));
    ASSERT_TRUE(CalibrationFile::write(file, -1.5f, -3));
    EXPECT_EQ(bytes(), QByteArray("-1.5\r\n-3\r\n"));
}

TEST_F(CalibrationFileTest, EveryCountTheLauncherWritesReadsBack) {
    for (int count = 50; count <= 400; count += 10) {
        ASSERT_TRUE(CalibrationFile::write(file, 0.07f, count));
        Field f = readSecondField(file);
        ASSERT_TRUE(f.has_value()) << count;
        EXPECT_EQ(num::Val(*f), count);
    }
}

TEST_F(CalibrationFileTest, WriteFailsWhereNoFileCanBe) {
    EXPECT_FALSE(
        CalibrationFile::write(dir.filePath("no/such/folder/Optim_boles.txt"), 0.07f, 400));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Optim_boles.txt"));
    EXPECT_FALSE(CalibrationFile::write(file, 0.07f, 400));
}

TEST_F(CalibrationFileTest, PathIsInTheRuntimeFolder) {
    QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    EXPECT_EQ(CalibrationFile::path(), dir.path() + "/Optim_boles.txt");
    ASSERT_TRUE(CalibrationFile::write(CalibrationFile::path(), 0.07f, 120));
    EXPECT_EQ(readSecondField(file), std::string("120"));
    if (had)
        qputenv("XDG_RUNTIME_DIR", old);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}
