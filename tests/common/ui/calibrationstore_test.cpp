// The calibration file on disk: its bounded read, the atomic writer on a
// full disk or a failing step, leftovers, and where the file lies.
#include "common/ui/calibrationstore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "common/numbers.h"
#include "scoped_dirs.h"

using CalibrationFile::readSecondField;
using Field = std::optional<std::string>;

// Each test gets a fresh temporary folder. SetUp only works out the path and creates nothing
// there, so a test starts with no file until it calls put() or the writer.
class CalibrationFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("Optim_boles.txt");
    }
    // The QFile closes when it goes out of scope, so the bytes are on disk before a test reads
    // them back.
    void put(const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The marker "<missing>" keeps an absent file apart from an empty one, which gives an empty
    // array.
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
    // A comma ends a field just as a line end does, so "0,07" already yields "07" as the second
    // field and 128 is not reached. The space before a number is dropped, and a file with one
    // field gives nullopt, not an empty string.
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
    // 37 is odd, so any 256 consecutive steps produce every byte value once (11, 48, 85 and so
    // on). The 4096 bytes therefore include NULs, commas, line ends and bytes above 127.
    for (int i = 0; i < 4096; ++i) binary.append(static_cast<char>((i * 37 + 11) & 0xff));
    put(binary);
    Field f = readSecondField(file);
    // Either outcome of the read is accepted here; what counts is that a field that does come back
    // can go through Val without an exception.
    if (f) {
        EXPECT_NO_THROW((void)num::Val(*f));
    }
    // The length 10 is given because the array would otherwise stop at the first NUL and be empty.
    // The second field then keeps its own NUL, and the space behind it stays since it is not at
    // the start.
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
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. The child leaves through _exit, so the fixture's destructor does not delete the
        // folder under the parent.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        _exit(readSecondField(file).has_value() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status means something only if the child ended by itself, so a death by signal is
    // ruled out first.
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
    // The second field is 8 MiB long in the file, but at most 64 KiB of it may come back. What
    // does come back must be an unbroken run of its digits.
    EXPECT_LE(f->size(), 64u * 1024u);
    EXPECT_EQ(f->find_first_not_of('7'), std::string::npos);
    // Even the cut field is a huge number, so turning its double into an integer has to raise
    // Overflow and not wrap round to a plausible count.
    EXPECT_THROW(num::CInt(num::Val(*f) * 2), num::Overflow);
    EXPECT_LT(took, std::chrono::seconds(5));  // a sanity bound, not a speed goal
}

TEST_F(CalibrationFileTest, WritesTheFixedFormAndReplacesAnEarlierFile) {
    // The old content is far longer than the 12 bytes that replace it, so a tail left behind would
    // show in the comparison.
    put(QByteArray(1000, 'x'));
    ASSERT_TRUE(CalibrationFile::writeText(file, CalibrationFile::text(0.07f, 400)));
    EXPECT_EQ(bytes(), QByteArray(" .07\r\n 400\r\n"));
    ASSERT_TRUE(CalibrationFile::writeText(file, CalibrationFile::text(0.07f, 50)));
    EXPECT_EQ(bytes(), QByteArray(" .07\r\n 50\r\n"));
    // A factor parsed from text and narrowed to float must print like the literal 0.07f, without
    // stray digits from the conversion.
    ASSERT_TRUE(
        CalibrationFile::writeText(file, CalibrationFile::text(num::F(num::Val("0.07")), 60)));
    EXPECT_EQ(bytes().left(6), QByteArray(" .07\r\n"));
    // A minus sign takes the place of the leading space that non-negative numbers get.
    ASSERT_TRUE(CalibrationFile::writeText(file, CalibrationFile::text(-1.5f, -3)));
    EXPECT_EQ(bytes(), QByteArray("-1.5\r\n-3\r\n"));
}

TEST_F(CalibrationFileTest, EveryCountTheLauncherWritesReadsBack) {
    for (int count = 50; count <= 400; count += 10) {
        ASSERT_TRUE(CalibrationFile::writeText(file, CalibrationFile::text(0.07f, count)));
        Field f = readSecondField(file);
        ASSERT_TRUE(f.has_value()) << count;
        EXPECT_EQ(num::Val(*f), count);
    }
}

TEST_F(CalibrationFileTest, WriteFailsWhereNoFileCanBe) {
    // The writer reports failure for a missing folder and does not create it; below, a folder that
    // already bears the file's name makes it fail as well.
    EXPECT_FALSE(CalibrationFile::writeText(dir.filePath("no/such/folder/Optim_boles.txt"),
                                            CalibrationFile::text(0.07f, 400)));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Optim_boles.txt"));
    EXPECT_FALSE(CalibrationFile::writeText(file, CalibrationFile::text(0.07f, 400)));
}

TEST_F(CalibrationFileTest, PathIsInTheRuntimeFolder) {
    RuntimeDir runtime(dir.path());
    EXPECT_EQ(CalibrationFile::path(), dir.path() + "/Optim_boles.txt");
    ASSERT_TRUE(
        CalibrationFile::writeText(CalibrationFile::path(), CalibrationFile::text(0.07f, 120)));
    // Reading through the fixture's own path shows that path() led to the same file while the
    // runtime folder was set to dir.
    EXPECT_EQ(readSecondField(file), std::string("120"));
}

namespace {

// The real file operations, with one of them made to fail as a full disk or
// a broken device would.
struct FaultyOps : CalibrationFile::FileOps {
    enum Step { None, Create, Write, ShortThenFail, NoProgress, Sync, Close, Rename };
    explicit FaultyOps(Step step, int err = ENOSPC) : step(step), err(err) {}
    // Follows the convention of the system calls, -1 with the reason in errno, so the writer sees
    // what a real failure would give it.
    int fail() {
        errno = err;
        return -1;
    }
    int create(const std::string& path) override {
        return step == Create ? fail() : FileOps::create(path);
    }
    long write(int fd, const char* data, size_t size) override {
        ++writes;
        if (step == Write) return fail();
        // Zero is neither an error nor progress. A writer that simply repeated the call until all
        // bytes were out would loop forever here.
        if (step == NoProgress) return 0;
        // A disk that takes a few bytes and then is full.
        if (step == ShortThenFail) return writes == 1 ? FileOps::write(fd, data, 3) : fail();
        return FileOps::write(fd, data, size);
    }
    int sync(int fd) override { return step == Sync ? fail() : FileOps::sync(fd); }
    int close(int fd) override {
        // The descriptor is released in any case, as close(2) does.
        const int rc = FileOps::close(fd);
        return step == Close ? fail() : rc;
    }
    int rename(const std::string& from, const std::string& to) override {
        return step == Rename ? fail() : FileOps::rename(from, to);
    }
    Step step;
    int err;
    int writes = 0;
};

// A file system that takes a few bytes at a time: the writer must go on
// until everything is written.
struct TrickleOps : CalibrationFile::FileOps {
    // Odd calls fail with EINTR and even ones take at most two bytes. The 12 bytes of " .07\r\n
    // 400\r\n" thus need at least twelve calls, and the writer must resume after the bytes already
    // taken.
    long write(int fd, const char* data, size_t size) override {
        if (++calls % 2) {
            errno = EINTR;
            return -1;
        }
        return FileOps::write(fd, data, std::min<size_t>(size, 2));
    }
    int calls = 0;
};

// Hidden and system entries are included so that a temporary left behind cannot escape the
// comparison.
QStringList namesIn(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

}  // namespace

TEST_F(CalibrationFileTest, AFailedWriteKeepsTheEarlierFileAndLeavesNoTemporary) {
    using S = FaultyOps::Step;
    for (S step :
         {S::Create, S::Write, S::ShortThenFail, S::NoProgress, S::Sync, S::Close, S::Rename}) {
        for (bool earlier : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "failing step " << step << ", earlier file " << earlier);
            // Clears what the previous round left; the result is ignored because there may be no
            // file.
            QFile::remove(file);
            if (earlier) {
                ASSERT_TRUE(CalibrationFile::writeText(file, CalibrationFile::text(0.07f, 400)));
            }
            // A new object for each round, since ShortThenFail depends on the write count starting
            // at zero: the first call puts down " .0" and the second fails.
            FaultyOps ops(step);
            EXPECT_FALSE(CalibrationFile::writeText(file, CalibrationFile::text(0.07f, 50), ops));
            EXPECT_EQ(bytes(), earlier ? QByteArray(" .07\r\n 400\r\n") : QByteArray("<missing>"));
            EXPECT_EQ(namesIn(dir.path()),
                      earlier ? QStringList{"Optim_boles.txt"} : QStringList{});
        }
    }
}

TEST_F(CalibrationFileTest, InterruptedAndShortWritesStillWriteEverything) {
    TrickleOps ops;
    ASSERT_TRUE(CalibrationFile::writeText(file, CalibrationFile::text(0.07f, 400), ops));
    EXPECT_EQ(bytes(), QByteArray(" .07\r\n 400\r\n"));
    EXPECT_EQ(namesIn(dir.path()), QStringList{"Optim_boles.txt"});
}

TEST_F(CalibrationFileTest, LeftoversOfInterruptedWritesAreRemovedAndNothingElse) {
    // A leftover is the file's own name followed by ".tmp-" and digits. The other names each miss
    // one part of that: no digits, a letter instead, another ending or another base name.
    const QStringList ours = {"Optim_boles.txt.tmp-1", "Optim_boles.txt.tmp-99999"};
    const QStringList others = {"Optim_boles.txt",  "Optim_boles.txt.tmp-", "Optim_boles.txt.tmp-x",
                                "Optim_boles.txt~", "Other.txt.tmp-12",     "notes.txt"};
    for (const QString& name : ours + others) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CalibrationFile::removeLeftovers(file);
    QStringList left = namesIn(dir.path());
    QStringList expected = others;
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
    // A folder that is not there is no error.
    CalibrationFile::removeLeftovers(dir.filePath("none/Optim_boles.txt"));
}

// A real full file system: a tmpfs of a few pages, filled up, in a child
// process with a mount namespace of its own (root, or an unprivileged user
// namespace where the kernel allows one).
TEST_F(CalibrationFileTest, AFullFileSystemKeepsTheEarlierFile) {
    const std::string mnt = dir.filePath("small").toStdString();
    ASSERT_EQ(mkdir(mnt.c_str(), 0700), 0);
    int pipeFd[2];
    // Assertions made in the child would not reach the parent's test result, so the child sends
    // its message through this pipe and its verdict as an exit status.
    ASSERT_EQ(pipe(pipeFd), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFd[0]);
        auto say = [&](const std::string& s) {
            if (::write(pipeFd[1], s.data(), s.size()) < 0) _exit(4);
        };
        // Both ids are read before unshare, because inside a new user namespace they have no
        // mapping yet and would come back as other values.
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        // Root needs only a mount namespace of its own. Another user also needs a user namespace,
        // in which it gains the right to mount.
        if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            say(std::string("unshare: ") + std::strerror(errno));
            _exit(77);
        }
        if (uid != 0) {
            auto put = [](const char* path, const std::string& text) {
                const int fd = ::open(path, O_WRONLY);
                const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) ==
                                               static_cast<long>(text.size());
                if (fd >= 0) ::close(fd);
                return ok;
            };
            // The kernel refuses an unprivileged gid_map until setgroups is denied, so this comes
            // first. Its result is not checked, as the gid_map write below fails if it was needed.
            put("/proc/self/setgroups", "deny");
            // Maps id 0 inside to the caller's id outside, for one id: user 1000 writes "0 1000
            // 1".
            if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
                say("cannot map the user into its namespace");
                _exit(77);
            }
        }
        // Private, so that the mount never shows outside this process (in a
        // chroot "/" is no mount point and this fails).
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            say(std::string("making the mounts private: ") + std::strerror(errno));
            _exit(77);
        }
        if (mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k,mode=700") != 0) {
            say(std::string("mount tmpfs: ") + std::strerror(errno));
            _exit(77);
        }
        const QString target = QString::fromStdString(mnt) + "/Optim_boles.txt";
        // The earlier file must exist before the disk is filled, as its survival is what the test
        // checks.
        if (!CalibrationFile::writeText(target, CalibrationFile::text(0.07f, 400))) {
            say("the first write failed on an empty tmpfs");
            _exit(1);
        }
        // Fill every free block.
        const int fill = ::open((mnt + "/fill").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'x');
        while (::write(fill, block.data(), block.size()) > 0) {
        }
        // Whole blocks stop fitting first; single bytes then use up whatever room is left.
        while (::write(fill, block.data(), 1) > 0) {
        }
        ::close(fill);
        const bool wrote = CalibrationFile::writeText(target, CalibrationFile::text(0.07f, 50));
        QFile f(target);
        const QByteArray now = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
        QStringList names = namesIn(QString::fromStdString(mnt));
        names.sort();
        umount(mnt.c_str());
        if (wrote) {
            say("the write into the full file system reported success");
            _exit(1);
        }
        if (now != QByteArray(" .07\r\n 400\r\n")) {
            say("the earlier file now holds: " + now.toStdString());
            _exit(1);
        }
        // The sort goes by character code, so the capital O comes before the f of "fill".
        if (names != QStringList{"Optim_boles.txt", "fill"}) {
            say("left in the folder: " + names.join(' ').toStdString());
            _exit(1);
        }
        _exit(0);
    }
    ::close(pipeFd[1]);
    std::string message;
    char buf[256];
    // The loop ends once no write end is open, which is why the parent closed its own copy above.
    // Reading before waitpid also keeps a child with a long message from blocking on a full pipe.
    for (long n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;) message.append(buf, n);
    ::close(pipeFd[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << message;
    // Status 77 means the machine did not allow the set-up, so the test is skipped; 1 is a failed
    // check and 4 a message that could not be sent.
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no small tmpfs can be mounted here (" << message
                     << "); the fault-injecting tests cover the same paths";
    EXPECT_EQ(WEXITSTATUS(status), 0) << message;
}
