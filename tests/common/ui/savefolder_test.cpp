// Where the save dialogs open: the documents folder the desktop names, the home folder when
// there is none (never the program's working folder, which for an installed copy is hidden),
// and after a save the folder last saved into, while it exists.
#include "common/ui/savefolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <string>
#include <vector>

#include "common/ui/qtplatform.h"
#include "scoped_dirs.h"
#include "test_application.h"

namespace {

// Sets an environment variable while alive and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Opens the port's save dialog and answers it: with `answer` typed as the file name, or by
// cancelling when it is empty. Returns the folder the dialog opened in.
QString saveDialogFolder(QtPlatform& port, const QString& answer = QString()) {
    QString opened;
    std::function<void()> respond = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return QTimer::singleShot(20, respond);
        opened = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (answer.isEmpty() || !name) return dialog->reject();
        name->setText(answer);
        QMetaObject::invokeMethod(dialog, "accept");
    };
    QTimer::singleShot(20, respond);
    port.saveFile("mesures.csv", "text/csv", "Temps (s)\r\n");
    return opened;
}

}  // namespace

TEST(SaveFolder, TheDialogOpensInTheDocumentsFolderOrElseAtHome) {
    testapp::ensure();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString home = QDir(tmp.path()).filePath("alumne");
    const QString config = QDir(home).filePath(".config");
    // The installed program runs in a hidden folder of the user's.
    const QString working = QDir(home).filePath(".local/share/tulvenes");
    ASSERT_TRUE(QDir().mkpath(config) && QDir().mkpath(working));
    ScopedEnv homeEnv("HOME", home.toLocal8Bit());
    ScopedEnv configEnv("XDG_CONFIG_HOME", config.toLocal8Bit());
    InDirectory in(working);
    ASSERT_TRUE(in.entered());
    QtPlatform port;

    struct Case {
        const char* what;
        const char* userDirs;    // the desktop's user-dirs.dirs, or none
        const char* makeFolder;  // a folder made under home, or none
        const char* expected;    // under home; "" is home itself
    };
    const std::vector<Case> cases = {
        {"no documents folder", nullptr, nullptr, ""},
        {"the usual documents folder", nullptr, "Documents", "Documents"},
        {"the desktop's own name for it", "XDG_DOCUMENTS_DIR=\"$HOME/Escola\"\n", "Escola",
         "Escola"},
        {"the desktop's folder missing", "XDG_DOCUMENTS_DIR=\"$HOME/Treballs\"\n", nullptr, ""},
        {"documents set to home itself", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        savefolder::forget();
        QFile::remove(QDir(config).filePath("user-dirs.dirs"));
        if (c.userDirs) {
            QFile dirs(QDir(config).filePath("user-dirs.dirs"));
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write(c.userDirs);
        }
        if (c.makeFolder) {
            ASSERT_TRUE(QDir(home).mkpath(c.makeFolder));
        }
        const QString expected = QDir(QDir(home).filePath(c.expected)).absolutePath();
        EXPECT_EQ(savefolder::current().toStdString(), expected.toStdString());
        EXPECT_EQ(saveDialogFolder(port).toStdString(), expected.toStdString());
        if (c.makeFolder) QDir(QDir(home).filePath(c.makeFolder)).removeRecursively();
    }
}

TEST(SaveFolder, TheNextDialogOpensWhereThePupilLastSaved) {
    testapp::ensure();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString home = QDir(tmp.path()).filePath("alumne");
    const QString documents = QDir(home).filePath("Documents");
    const QString usb = QDir(tmp.path()).filePath("llapis/practiques");
    ASSERT_TRUE(QDir().mkpath(documents) && QDir().mkpath(usb));
    ScopedEnv homeEnv("HOME", home.toLocal8Bit());
    ScopedEnv configEnv("XDG_CONFIG_HOME", QDir(home).filePath(".config").toLocal8Bit());
    savefolder::forget();
    QtPlatform port;

    // A cancelled dialog remembers nothing.
    EXPECT_EQ(saveDialogFolder(port).toStdString(), documents.toStdString());
    EXPECT_EQ(saveDialogFolder(port).toStdString(), documents.toStdString());
    // A save elsewhere: the next dialog opens there, and the one after it too.
    EXPECT_EQ(saveDialogFolder(port, QDir(usb).filePath("dilluns.csv")).toStdString(),
              documents.toStdString());
    EXPECT_TRUE(QFile::exists(QDir(usb).filePath("dilluns.csv")));
    EXPECT_EQ(saveDialogFolder(port).toStdString(), usb.toStdString());
    EXPECT_EQ(saveDialogFolder(port).toStdString(), usb.toStdString());
    // The stick pulled out: back to the documents folder.
    ASSERT_TRUE(QDir(QDir(tmp.path()).filePath("llapis")).removeRecursively());
    EXPECT_EQ(saveDialogFolder(port).toStdString(), documents.toStdString());
    savefolder::forget();
}
