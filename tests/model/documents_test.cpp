// The document commands, the reports through the word processor, the help
// window and Sortir, driven through a recording fake port; then the help
// window's widget and the Writer bridge's protocol.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "common/ui/qtplatform.h"
#include "fake_platform.h"
#include "model/texts.h"
#include "model/tulvenes.h"
#include "model/ui/helpwindow.h"
#include "model/ui/mainwindow.h"
#include "model/ui/writer.h"
#include "test_application.h"

namespace {

const std::string kFailure = "El procés requerit ha fallat";

// Counts the word-processor objects alive, so a test can see one released.
struct TrackedWord : FakeWordProcessor {
    int* alive;
    TrackedWord(const FakeWordProcessor& settings, int* a) : FakeWordProcessor(settings), alive(a) {
        ++*alive;
    }
    ~TrackedWord() override { --*alive; }
};

struct TrackingPlatform : FakePlatform {
    int alive = 0;
    std::unique_ptr<WordProcessor> createWordProcessor() override {
        wordLog.push_back("Create");
        if (!haveWordProcessor) return nullptr;
        ++wordCreated;
        auto w = std::make_unique<TrackedWord>(wordTemplate, &alive);
        w->log = &wordLog;
        return w;
    }
};

class DocumentsTest : public ::testing::Test {
  protected:
    TrackingPlatform port;
    Random rnd{1};
    Tulvenes core{port, rnd};

    FakeWordProcessor* word() { return dynamic_cast<FakeWordProcessor*>(core.WordApp.get()); }
    void expectOneFailure() {
        ASSERT_EQ(port.boxes.size(), 1u);
        EXPECT_EQ(port.boxes[0].text, kFailure);
        EXPECT_EQ(port.boxes[0].caption, "Brismar");
    }
};

TEST_F(DocumentsTest, DefaultActionDocumentsHandTheirPathOver) {
    struct Row {
        void (Tulvenes::*click)();
        const char* path;
    };
    const Row rows[] = {
        {&Tulvenes::FinPre_Click, "Arxius_models/T_Tulvenes.pps"},
        {&Tulvenes::FinTeo_Click, "Arxius_models/T_Tulvenes.pdf"},
        {&Tulvenes::FinProp_Click, "Arxius_models/P_Tulvenes.pdf"},
        {&Tulvenes::FinGuia_Click, "Arxius_models/G_Tulvenes.pdf"},
        {&Tulvenes::ArxiuText_Click, "Arxius_models/Dades.txt"},
    };
    for (const Row& r : rows) {
        for (bool ok : {true, false}) {
            SCOPED_TRACE(std::string(r.path) + (ok ? " opens" : " fails"));
            port.opened.clear();
            port.boxes.clear();
            port.openOk = ok;
            (core.*r.click)();
            EXPECT_EQ(port.opened, std::vector<std::string>{r.path});
            if (ok)
                EXPECT_TRUE(port.boxes.empty());
            else
                expectOneFailure();
            EXPECT_TRUE(port.wordLog.empty());
            EXPECT_EQ(port.endCalls, 0);
        }
    }
}

// The desktop's opener may answer late: the model runs on meanwhile, and each
// failure shows the message when its answer comes.
TEST_F(DocumentsTest, ALateFailureShowsTheMessageWhenItComes) {
    core.Load();
    port.deferOpens = true;
    core.onMenu("FinTeo");
    core.onMenu("FinPre");
    ASSERT_EQ(port.pendingOpens.size(), 2u);
    EXPECT_TRUE(port.boxes.empty());
    const std::string caption = core.menu("AccionsCongelar").caption;
    core.onMenu("AccionsCongelar");  // the window still takes commands
    EXPECT_NE(core.menu("AccionsCongelar").caption, caption);
    port.pendingOpens[1](true);
    EXPECT_TRUE(port.boxes.empty());
    port.pendingOpens[0](false);
    expectOneFailure();
}

TEST_F(DocumentsTest, PdfAndSlideShowLeaveTheClipboardAlone) {
    port.clipboard = "apunts";
    port.openOk = false;
    core.FinPre_Click();
    core.FinTeo_Click();
    core.FinProp_Click();
    core.FinGuia_Click();
    EXPECT_EQ(port.clipboard, "apunts");
    EXPECT_FALSE(port.clipboardCleared);
}

TEST_F(DocumentsTest, DocumentDeTextEmptiesTheClipboardEvenWhenTheFileFails) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "opens" : "fails");
        port.clipboard = "Tulvenes sòlid-líquid";
        port.clipboardCleared = false;
        port.openOk = ok;
        core.ArxiuText_Click();
        EXPECT_TRUE(port.clipboardCleared);
        EXPECT_EQ(port.clipboard, "");
    }
}

TEST_F(DocumentsTest, AppPathAtARootAndElsewhere) {
    port.cwd = "/";
    EXPECT_EQ(AppPath(port), "/");
    core.ArxiuInformExem_Click();
    EXPECT_EQ(port.wordLog.at(1), "Open /Arxius_models/InformExemTulvenes.doc");

    port.cwd = "/home/alumne/tulvenes";
    EXPECT_EQ(AppPath(port), "/home/alumne/tulvenes/");
    port.wordLog.clear();
    core.ArxiuInformExem_Click();
    EXPECT_EQ(port.wordLog.at(1),
              "Open /home/alumne/tulvenes/Arxius_models/InformExemTulvenes.doc");
}

TEST_F(DocumentsTest, ExempleTwiceKeepsOnlyTheSecondObject) {
    const std::vector<std::string> once = {
        "Create", "Open /home/alumne/tulvenes/Arxius_models/InformExemTulvenes.doc",
        "Visible true"};
    core.ArxiuInformExem_Click();
    EXPECT_EQ(port.wordLog, once);
    ASSERT_NE(word(), nullptr);
    EXPECT_EQ(port.alive, 1);

    port.wordTemplate.pasteOk = false;  // marks the second object
    core.ArxiuInformExem_Click();
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(port.wordLog, twice);
    EXPECT_EQ(port.wordCreated, 2);
    EXPECT_EQ(port.alive, 1);  // the first was released
    ASSERT_NE(word(), nullptr);
    EXPECT_FALSE(word()->pasteOk);
    EXPECT_TRUE(port.boxes.empty());
    EXPECT_FALSE(core.WordSel);
}

TEST_F(DocumentsTest, FitxaPastesTheTitleAtLineOneAndReleasesTheApplication) {
    port.clipboard = "una altra cosa";
    core.ArxiuInformFitxa_Click();
    EXPECT_EQ(port.clipboard, "Tulvenes sòlid-líquid");
    EXPECT_TRUE(port.clipboardCleared);
    const std::vector<std::string> calls = {
        "Create", "Open /home/alumne/tulvenes/Arxius_models/InformFitxa.doc", "Visible true",
        "GoTo What=3 Count=1", "Paste"};
    EXPECT_EQ(port.wordLog, calls);
    EXPECT_EQ(core.WordApp, nullptr);
    EXPECT_EQ(port.alive, 0);
    EXPECT_TRUE(core.WordSel);
    EXPECT_TRUE(port.boxes.empty());
}

TEST_F(DocumentsTest, ReportFailuresKeepTheStepsDone) {
    enum Fail { NoWordProcessor, Open, Visible, GoTo, Paste };
    struct Row {
        const char* what;
        Fail fail;
        bool fitxa;
        size_t calls;   // word-processor calls made, creation included
        bool holdsApp;  // WordApp after the command
    };
    const Row rows[] = {
        {"Exemple, no word processor", NoWordProcessor, false, 1, false},
        {"Exemple, template missing", Open, false, 2, true},
        {"Exemple, cannot show", Visible, false, 3, true},
        {"Fitxa, no word processor", NoWordProcessor, true, 1, false},
        {"Fitxa, template missing", Open, true, 2, true},
        {"Fitxa, cannot show", Visible, true, 3, true},
        {"Fitxa, GoTo fails", GoTo, true, 4, true},
        {"Fitxa, Paste fails", Paste, true, 5, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TrackingPlatform p;
        Tulvenes c{p, rnd};
        p.clipboard = "abans";
        p.haveWordProcessor = r.fail != NoWordProcessor;
        p.wordTemplate.openOk = r.fail != Open;
        p.wordTemplate.visibleOk = r.fail != Visible;
        p.wordTemplate.goToOk = r.fail != GoTo;
        p.wordTemplate.pasteOk = r.fail != Paste;
        r.fitxa ? c.ArxiuInformFitxa_Click() : c.ArxiuInformExem_Click();
        ASSERT_EQ(p.boxes.size(), 1u);
        EXPECT_EQ(p.boxes[0].text, kFailure);
        EXPECT_EQ(p.boxes[0].caption, "Brismar");
        EXPECT_EQ(p.wordLog.size(), r.calls);
        EXPECT_EQ(c.WordApp != nullptr, r.holdsApp);
        // A template that did not open is never made visible.
        EXPECT_EQ(std::count(p.wordLog.begin(), p.wordLog.end(), "Visible true"),
                  r.calls >= 3 ? 1 : 0);
        EXPECT_EQ(p.clipboard, r.fitxa ? "Tulvenes sòlid-líquid" : "abans");
    }
}

TEST_F(DocumentsTest, AFailedCreationKeepsTheEarlierObject) {
    core.ArxiuInformExem_Click();
    port.haveWordProcessor = false;
    core.ArxiuInformExem_Click();
    expectOneFailure();
    EXPECT_NE(core.WordApp, nullptr);
    EXPECT_EQ(port.alive, 1);
}

TEST_F(DocumentsTest, SortirEndsTheProgram) {
    core.onMenu("ArxiuSortir");
    EXPECT_EQ(port.endCalls, 1);
    EXPECT_TRUE(port.boxes.empty());
}

TEST_F(DocumentsTest, TheHelpTextByteForByte) {
    core.mnuAjuda_Click();
    const std::string& t = core.help.text;
    const QByteArray sha =
        QCryptographicHash::hash(QByteArray::fromStdString(t), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(sha, "593744ea0d637e93358d8292171362face7c72c6ca45ed370dc7366e2eebfed9");
    EXPECT_EQ(t.size(), 3028u);
    EXPECT_EQ(t.rfind("\r\nArxiu (Alt -A):\r\n\r\n-- Document de text: \r\n", 0), 0u);
    EXPECT_TRUE(
        t.ends_with("    orientacions sobre com s'ha construït el\r\n"
                    "    model o com utilitzar-lo.\r\n"));
    EXPECT_NE(t.find("\r\n    Interromp l'execució i passa a la situació    \r\n"),
              std::string::npos);
    EXPECT_NE(t.find("\r\n    Modifica la temperatura entre 20 i 70 ºC.\r\n"), std::string::npos);
    // Every line ends with CR LF, and 42 lines end with a blank.
    size_t lines = 0, blankEnds = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n') {
            ASSERT_GT(i, 0u);
            ASSERT_EQ(t[i - 1], '\r') << "at " << i;
            ++lines;
            if (i >= 2 && t[i - 2] == ' ') ++blankEnds;
        }
        if (t[i] == '\r') {
            ASSERT_EQ(t.at(i + 1), '\n');
        }
    }
    EXPECT_EQ(lines, 115u);
    EXPECT_EQ(blankEnds, 42u);
}

TEST_F(DocumentsTest, HelpPlacedBySmallScreenFactor) {
    core.ScaleFactor = 0.78125f;
    core.onMenu("mnuAjuda");
    const HelpWindowState& h = core.help;
    EXPECT_TRUE(h.open);
    EXPECT_EQ(h.left, 8007.8125f);
    EXPECT_EQ(h.top, 359.375f);
    EXPECT_EQ(h.width, 3984.375f);
    EXPECT_EQ(h.height, 8265.625f);
    EXPECT_EQ(h.textWidth, 3984.375f - 78.125f);
    EXPECT_EQ(h.textHeight, 8265.625f - 429.6875f);
    EXPECT_EQ(h.fontSize, 7.8125f);
}

TEST_F(DocumentsTest, HelpTwiceRaisesAndAfterClosingStartsAfresh) {
    core.mnuAjuda_Click();
    EXPECT_EQ(core.help.left, 10250);
    EXPECT_EQ(core.help.top, 460);
    EXPECT_EQ(core.help.width, 5100);
    EXPECT_EQ(core.help.height, 10580);
    EXPECT_EQ(core.help.textWidth, 5000);
    EXPECT_EQ(core.help.textHeight, 10030);
    EXPECT_EQ(core.help.fontSize, 10);
    const FormCommand open{FormCommand::Open, kHelpWindow};
    const FormCommand raise{FormCommand::BringToFront, kHelpWindow};
    EXPECT_EQ(core.takeCommands(), std::vector<FormCommand>{open});
    core.mnuAjuda_Click();
    EXPECT_EQ(core.takeCommands(), std::vector<FormCommand>{raise});
    core.HelpClosed();
    EXPECT_FALSE(core.help.open);
    core.help.text = "stale";
    core.mnuAjuda_Click();
    EXPECT_TRUE(core.help.open);
    EXPECT_EQ(core.takeCommands(), std::vector<FormCommand>{open});
    EXPECT_EQ(core.help.text, texts::kHelpText);
}

// ---- The help window's widget (offscreen) ----------------------------------

void app() { testapp::ensure(); }

int openHelpWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Ajuda") ++n;
    return n;
}

// The real port behind the main window, with a desktop opener that fails
// after a while: the window answers meanwhile, then the message box shows.
TEST(DocumentWindow, AFailingOpenerShowsTheFailureBoxWithItsCaption) {
    testapp::ensure();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Arxius_models"));
    QFile pdf(dir.filePath("Arxius_models/T_Tulvenes.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    QFile opener(dir.filePath("opener"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    // It fails once the test opens its gate, or after ten seconds.
    const QByteArray gate = dir.filePath("gate").toUtf8();
    opener.write("#!/bin/sh\nn=0\nwhile [ ! -e '" + gate +
                 "' ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\nexit 4\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QtPlatform port(opener.fileName());
    Random rnd{3};
    Tulvenes core{port, rnd};
    core.ApplyScreenScale(15360);
    core.ApplyCalibration(std::nullopt);
    core.Load();
    MainWindow window(core);
    window.show();
    int ticks = 0;
    QObject::connect(&window.animationTimer(), &QTimer::timeout, [&] { ++ticks; });

    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
        QList<QAbstractButton*> buttons;
    };
    std::optional<Seen> seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || seen) continue;
            seen = Seen{box->windowTitle(), box->text(), box->icon(), box->buttons()};
            box->button(QMessageBox::Ok)->click();
        }
    });
    look.start(20);

    ASSERT_NE(window.action("FinTeo"), nullptr);
    window.action("FinTeo")->trigger();
    // The animation goes on while the opener runs, and no box shows yet.
    while (!seen && ticks < 10) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(seen);
    QFile(QString::fromUtf8(gate)).open(QIODevice::WriteOnly);
    QElapsedTimer wait;
    wait.start();
    while (!seen && wait.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QDir::setCurrent(old);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->title, "Brismar");
    EXPECT_EQ(seen->text, QString::fromUtf8(kFailure.c_str()));
    EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen->buttons.size(), 1);
}

TEST(HelpWindow, PlacedAndSizedAsTheCoreSays) {
    app();
    FakePlatform port;
    Random rnd{1};
    Tulvenes core{port, rnd};
    core.ScaleFactor = 0.78125f;
    core.mnuAjuda_Click();
    syncHelpWindow(core, core.takeCommands());
    QWidget* w = currentHelpWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Ajuda");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // 8007.8125, 359.375, 3984.375 x 8265.625 twips at 15 twips a pixel.
    EXPECT_EQ(w->pos(), QPoint(534, 24));
    // The outer size, frame included (the offscreen platform's is 2 pixels).
    EXPECT_EQ(w->frameGeometry().size(), QSize(266, 551));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());  // a fixed border
    auto* box = w->findChild<QPlainTextEdit*>("txtAjuda");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), QRect(0, 0, 260, 522));
    EXPECT_EQ(box->font().family(), "Arial");
    // 7.8125 points at 96 dots per inch, in whole pixels.
    EXPECT_EQ(box->font().pixelSize(), 10);
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(250, 235, 255));
    EXPECT_EQ(box->toPlainText(), QString::fromUtf8(texts::kHelpText).replace("\r\n", "\n"));
    w->close();
    QCoreApplication::processEvents();
}

TEST(HelpWindow, OneWindowRaisedThenAFreshOneAfterClosing) {
    app();
    FakePlatform port;
    Random rnd{1};
    Tulvenes core{port, rnd};
    core.onMenu("mnuAjuda");
    syncHelpWindow(core, core.takeCommands());
    QPointer<QWidget> first = currentHelpWindow();
    ASSERT_TRUE(first);
    auto* box = first->findChild<QPlainTextEdit*>("txtAjuda");
    box->setPlainText("notes de l'alumne");

    core.onMenu("mnuAjuda");
    syncHelpWindow(core, core.takeCommands());
    EXPECT_EQ(currentHelpWindow(), first.data());
    EXPECT_EQ(openHelpWindows(), 1);
    EXPECT_EQ(box->toPlainText(), "notes de l'alumne");

    // The pupil closes it with its close box.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(core.help.open);
    EXPECT_FALSE(first);  // unloaded
    syncHelpWindow(core, core.takeCommands());
    EXPECT_EQ(currentHelpWindow(), nullptr);

    core.onMenu("mnuAjuda");
    syncHelpWindow(core, core.takeCommands());
    QWidget* second = currentHelpWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(openHelpWindows(), 1);
    EXPECT_EQ(second->pos(), QPoint(683, 31));  // 10250, 460 twips
    EXPECT_TRUE(second->findChild<QPlainTextEdit*>("txtAjuda")
                    ->toPlainText()
                    .startsWith("\nArxiu (Alt -A):\n"));
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- The Writer bridge's protocol, with a stand-in bridge ------------------

// A bridge that answers like the real one and logs each request; "fail"
// in a request's arguments makes it answer with an error.
const char* kStandInBridge = R"(log="$(dirname "$0")/requests.log"
echo "soffice $1" > "$log"
[ "$1" = "missing" ] && { echo "error no Writer"; exit 1; }
echo ok
while IFS= read -r line; do
  echo "$line" >> "$log"
  case "$line" in *fail*) echo "error failed";; *) echo ok;; esac
done
echo "closed" >> "$log"
)";

class WriterBridgeTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString bridge;
    void SetUp() override {
        app();
        ASSERT_TRUE(dir.isValid());
        bridge = dir.filePath("bridge.sh");
        QFile f(bridge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kStandInBridge);
    }
    QStringList requests() {
        QFile f(dir.filePath("requests.log"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_F(WriterBridgeTest, NoWriterNoObject) {
    EXPECT_EQ(createWriterProcessor({"/bin/sh", bridge, ""}), nullptr);
    EXPECT_EQ(createWriterProcessor({"/bin/sh", dir.filePath("none.sh"), "/usr/bin/soffice"}),
              nullptr);
    EXPECT_EQ(createWriterProcessor({"/bin/sh", bridge, "missing"}), nullptr);
    EXPECT_EQ(createWriterProcessor({dir.filePath("no-python"), bridge, "/usr/bin/soffice"}),
              nullptr);
}

TEST_F(WriterBridgeTest, StepsTravelAsRequestsWithAFileUrl) {
    {
        auto w = createWriterProcessor({"/bin/sh", bridge, "/opt/office/soffice"});
        ASSERT_NE(w, nullptr);
        // Blanks, '#', '%' and a line break stay inside one percent-encoded URL.
        EXPECT_TRUE(w->open("/home/alumne/curs 2n #1/100%\nx/Arxius_models/InformFitxa.doc"));
        EXPECT_TRUE(w->setVisible(true));
        EXPECT_TRUE(w->goTo(3, 1));
        EXPECT_TRUE(w->paste());
        EXPECT_FALSE(w->open("/tmp/fail.doc"));
    }  // released: the bridge's input ends, Writer would stay
    EXPECT_EQ(
        requests(),
        QStringList({"soffice /opt/office/soffice",
                     "open file:///home/alumne/curs%202n%20%231/100%25%0Ax/Arxius_models/"
                     "InformFitxa.doc",
                     "visible 1", "goto 3 1", "paste", "open file:///tmp/fail.doc", "closed"}));
}

TEST_F(WriterBridgeTest, ABridgeThatEndsFailsEveryLaterStep) {
    const QString dying = dir.filePath("dying.sh");
    QFile f(dying);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("echo ok\nread -r line\nexit 0\n");  // ends without an answer
    f.close();
    auto w = createWriterProcessor({"/bin/sh", dying, "/opt/office/soffice"});
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->open("/tmp/a.doc"));
    EXPECT_FALSE(w->setVisible(true));
    EXPECT_FALSE(w->paste());
}

}  // namespace
