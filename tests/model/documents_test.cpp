// The document commands, the reports through the word processor, the help
// window and Sortir, driven through a recording fake port.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "fake_platform.h"
#include "model/texts.h"
#include "model/tulvenes.h"
#include "sha256.h"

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
    const std::string& t = core.help.textBox().text;
    EXPECT_EQ(testsupport::sha256Hex(t),
              "75b9f20fbe15b40629b404aedd05d40de34ac47181d19bd72c92fa755157d2bd");
    EXPECT_EQ(t.size(), 3763u);
    EXPECT_EQ(t.rfind("\r\nArxiu (Alt -A):\r\n\r\n-- Document de text: \r\n", 0), 0u);
    EXPECT_TRUE(
        t.ends_with("    desa les mesures (CSV, per a un full\r\n"
                    "    de càlcul) i la gràfica (PNG).\r\n"));
    // The water's two items follow "Afegir sòlid" as in their menu.
    EXPECT_NE(t.find("-- Afegir sòlid:\r\n    Deixa caure al vas una porció de sòlid.\r\n\r\n"
                     "-- Afegir aigua:\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("\r\n-- Evaporar aigua:\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\n    Interromp l'execució i passa a la situació    \r\n"),
              std::string::npos);
    EXPECT_NE(t.find("\r\n    Modifica la temperatura entre 20 i 70 °C.\r\n"), std::string::npos);
    // Every line ends with CR LF, and 41 lines end with a blank.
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
    EXPECT_EQ(lines, 138u);
    EXPECT_EQ(blankEnds, 41u);
}

TEST_F(DocumentsTest, HelpPlacedBySmallScreenFactor) {
    core.world.ScaleFactor = 0.78125f;
    core.onMenu("mnuAjuda");
    const HelpForm& h = core.help;
    EXPECT_TRUE(h.open);
    EXPECT_EQ(h.left, 8007.8125f);
    EXPECT_EQ(h.top, 359.375f);
    EXPECT_EQ(h.width, 3984.375f);
    EXPECT_EQ(h.height, 8265.625f);
    EXPECT_EQ(h.textBox().width, 3984.375f - 78.125f);
    EXPECT_EQ(h.textBox().height, 8265.625f - 429.6875f);
    EXPECT_EQ(h.textBox().fontSize, 7.8125f);
}

TEST_F(DocumentsTest, HelpTwiceRaisesAndAfterClosingStartsAfresh) {
    core.mnuAjuda_Click();
    EXPECT_EQ(core.help.left, 10250);
    EXPECT_EQ(core.help.top, 460);
    EXPECT_EQ(core.help.width, 5100);
    EXPECT_EQ(core.help.height, 10580);
    EXPECT_EQ(core.help.textBox().width, 5000);
    EXPECT_EQ(core.help.textBox().height, 10030);
    EXPECT_EQ(core.help.textBox().fontSize, 10);
    const FormCommand open{FormCommand::Open, kHelpWindow};
    const FormCommand raise{FormCommand::BringToFront, kHelpWindow};
    EXPECT_EQ(core.takeCommands(), std::vector<FormCommand>{open});
    core.mnuAjuda_Click();
    EXPECT_EQ(core.takeCommands(), std::vector<FormCommand>{raise});
    core.help.dispatch(FormEvent::Close, "");
    EXPECT_FALSE(core.help.open);
    core.help.textBox().text = "stale";
    core.mnuAjuda_Click();
    EXPECT_TRUE(core.help.open);
    EXPECT_EQ(core.takeCommands(), std::vector<FormCommand>{open});
    EXPECT_EQ(core.help.textBox().text, texts::kHelpText);
}

}  // namespace
