// Starting the model program for real, from the staged folder, through the
// real port.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <csignal>
#include <set>
#include <thread>

#include "common/ui/qtplatform.h"
#include "launcher_fixture.h"
#include "scoped_dirs.h"

namespace {

/// The real port, but message boxes and the end of the program are recorded.
struct RecordingPort : QtPlatform {
    std::vector<std::pair<std::string, std::string>> boxes;
    int endCalls = 0;
    void messageBox(const std::string& text, const std::string& caption) override {
        boxes.emplace_back(text, caption);
    }
    void endProgram() override { ++endCalls; }
};

/// Processes running the program at `exe` with `runtimeDir` as their
/// per-user runtime folder: those this test started, and not the copies that
/// other tests run from the same folder at the same time.
std::set<int> processesOf(const QString& exe, const QString& runtimeDir) {
    std::set<int> pids;
    const QString want = QFileInfo(exe).canonicalFilePath();
    const QByteArray mark = "XDG_RUNTIME_DIR=" + runtimeDir.toLocal8Bit();
    for (const QString& e : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int pid = e.toInt(&ok);
        if (!ok) continue;
        if (QFileInfo("/proc/" + e + "/exe").symLinkTarget() != want) continue;
        QFile env("/proc/" + e + "/environ");
        if (!env.open(QIODevice::ReadOnly)) continue;
        if (env.readAll().split('\0').contains(mark)) pids.insert(pid);
    }
    return pids;
}

template <class Pred>
bool waitFor(Pred pred, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return pred();
}

class StartModelTest : public ::testing::Test {
  protected:
    RuntimeDir runtime;
    RecordingPort port;
    std::unique_ptr<Velkano> app;
    const QString brismar = QString(TULVENES_STAGE_DIR) + "/Arxius_models/Brismar";

    std::set<int> started() { return processesOf(brismar, runtime.path()); }

    // Whatever the outcome, no started copy outlives the test: a detached
    // copy shares the test's output and would keep ctest waiting for it.
    void TearDown() override {
        for (int pid : started()) ::kill(pid, SIGKILL);
    }

    FrmMenu& openMenu() {
        app = std::make_unique<Velkano>(port);
        app->Start();
        app->controlPantalla.outerWidth = 15360;
        app->controlPantalla.outerHeight = 11520;
        app->controlPantalla.Timer1_Timer();
        app->Show(app->frmMenu);
        return app->frmMenu;
    }
};

TEST_F(StartModelTest, EachStartFromTheStagedFolderStartsAProcessAndTheSecondHandsOver) {
    if (!QFileInfo(brismar).isExecutable()) GTEST_SKIP() << "no staged Brismar";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    InDirectory in(TULVENES_STAGE_DIR);
    FrmMenu& m = openMenu();
    ASSERT_TRUE(started().empty());

    m.onMenu("ModelP");
    ASSERT_TRUE(port.boxes.empty()) << port.boxes[0].first;
    std::set<int> first;
    ASSERT_TRUE(waitFor([&] { return !(first = started()).empty(); }, 10000));
    ASSERT_EQ(first.size(), 1u);
    const int firstPid = *first.begin();
    // The first one is ready once it listens for later ones.
    const QString socket = QString("%1/Brismar-%2.instance").arg(runtime.path()).arg(getuid());
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(socket); }, 15000));

    m.onMouseMove("Caja");
    m.onMenu("ModelP");
    EXPECT_TRUE(port.boxes.empty());
    // The second one hands over and ends; the first keeps running.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(waitFor([&] { return started() == first; }, 15000));
    EXPECT_EQ(::kill(firstPid, 0), 0);

    ::kill(firstPid, SIGTERM);
    EXPECT_TRUE(waitFor([&] { return started().empty(); }, 5000));
}

TEST_F(StartModelTest, WithoutTheModelProgramTheMessageBoxShowsTheSystemsText) {
    QTemporaryDir empty;
    InDirectory in(empty.path());
    FrmMenu& m = openMenu();
    m.onMenu("ModelP");
    ASSERT_EQ(port.boxes.size(), 1u);
    EXPECT_EQ(port.boxes[0].first, "No such file or directory");
    EXPECT_EQ(port.boxes[0].second, "Velkano");
    EXPECT_EQ(app->appPointer, Pointer::Arrow);
    EXPECT_FALSE(m.tmrRellotge.enabled);
}

}  // namespace
