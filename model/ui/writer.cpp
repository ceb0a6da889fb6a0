// LibreOffice Writer as the report commands' word processor. Writer is driven
// through UNO by a small python3 bridge (writer_bridge.py, beside Brismar)
// that answers one request per line; each call waits for its answer.
#include "model/ui/writer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int kStartMs = 90000;  // a first start of Writer builds its profile
constexpr int kOpenMs = 60000;
constexpr int kStepMs = 20000;

class Bridge {
  public:
    ~Bridge() { finish(); }

    /// Starts the bridge and waits until it has Writer listening.
    bool start(const QString& python, const QString& script, const QString& soffice) {
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start(python, {script, soffice});
        if (!proc_.waitForStarted(10000)) return false;
        return answer(kStartMs);
    }

    /// One request and its answer; false on an error answer or no answer.
    bool call(const QByteArray& request, int timeoutMs) {
        if (proc_.state() != QProcess::Running) return false;
        proc_.write(request + '\n');
        return answer(timeoutMs);
    }

  private:
    bool answer(int timeoutMs) {
        QDeadlineTimer deadline(timeoutMs);
        while (!proc_.canReadLine()) {
            if (proc_.state() != QProcess::Running) return false;
            if (deadline.hasExpired()) {
                // A step that never answers ends the bridge; Writer stays.
                proc_.kill();
                proc_.waitForFinished(1000);
                return false;
            }
            proc_.waitForReadyRead(20);
            // While it waits, Writer may ask this program for the clipboard's
            // text (X11 hands it over on request). Serve such requests, but
            // run no timer and take no input, as a blocking call would.
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                                QEventLoop::X11ExcludeTimers);
        }
        return proc_.readLine().trimmed() == "ok";
    }

    void finish() {
        if (proc_.state() == QProcess::NotRunning) return;
        // End of input ends the bridge; Writer and its documents stay open.
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(5000)) {
            proc_.kill();
            proc_.waitForFinished(1000);
        }
    }

    QProcess proc_;
};

class WriterProcessor : public WordProcessor {
  public:
    explicit WriterProcessor(std::unique_ptr<Bridge> bridge) : bridge_(std::move(bridge)) {}

    bool open(const std::string& path) override {
        // A proper file URL, percent-encoded, never a command line.
        const QUrl url =
            QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
        return bridge_->call("open " + url.toEncoded(), kOpenMs);
    }
    bool setVisible(bool visible) override {
        return bridge_->call(visible ? "visible 1" : "visible 0", kStepMs);
    }
    bool goTo(int32_t what, int16_t count) override {
        return bridge_->call("goto " + QByteArray::number(what) + ' ' + QByteArray::number(count),
                             kStepMs);
    }
    bool paste() override { return bridge_->call("paste", kStepMs); }

  private:
    std::unique_ptr<Bridge> bridge_;
};

QString findPython() {
    // The interpreter that carries Debian's UNO module comes first.
    QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    if (python.isEmpty()) python = QStandardPaths::findExecutable("python3");
    return python;
}

QString findSoffice() {
    for (const char* name : {"soffice", "libreoffice"}) {
        QString p = QStandardPaths::findExecutable(name);
        if (!p.isEmpty()) return p;
    }
    for (const char* p :
         {"/usr/lib/libreoffice/program/soffice", "/opt/libreoffice/program/soffice"})
        if (QFileInfo(p).isExecutable()) return p;
    return {};
}

QString bridgeScript() {
    const QString dir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString(".");
    return dir + "/writer_bridge.py";
}

}  // namespace

std::unique_ptr<WordProcessor> createWriterProcessor(const WriterLaunch& launch) {
    if (launch.soffice.isEmpty() || launch.python.isEmpty() || !QFileInfo(launch.bridge).isFile())
        return nullptr;
    auto bridge = std::make_unique<Bridge>();
    if (!bridge->start(launch.python, launch.bridge, launch.soffice)) return nullptr;
    return std::make_unique<WriterProcessor>(std::move(bridge));
}

std::unique_ptr<WordProcessor> createSystemWordProcessor() {
    return createWriterProcessor({findPython(), bridgeScript(), findSoffice()});
}
