// The document commands through the windows: the help window's widget, a
// failing desktop opener behind the main window, and the Writer bridge's
// protocol.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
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
#include "scoped_dirs.h"
#include "test_application.h"

namespace {

const std::string kFailure = "El procés requerit ha fallat";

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
    InDirectory in(dir.path());
    ASSERT_TRUE(in.entered());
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
    core.world.ApplyCalibration(std::nullopt);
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
    core.world.ScaleFactor = 0.78125f;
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
    box->setPlainText("notes de\nl'alumne");
    // What the pupil types is the form's text, its lines kept apart by CR LF
    // as in the text it came with.
    EXPECT_EQ(core.help.textBox().text, "notes de\r\nl'alumne");

    core.onMenu("mnuAjuda");
    syncHelpWindow(core, core.takeCommands());
    EXPECT_EQ(currentHelpWindow(), first.data());
    EXPECT_EQ(openHelpWindows(), 1);
    EXPECT_EQ(box->toPlainText(), "notes de\nl'alumne");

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
