#include "model/ui/singleinstance.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {
const QByteArray kComeForward = "come-forward\n";
}

QString SingleInstance::defaultName() {
    // The per-user runtime folder keeps users (and test runs) apart; the
    // socket name carries the user id too for the shared temporary folder.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QDir::tempPath();
    return dir + "/Brismar-" + QString::number(getuid()) + ".instance";
}

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                const QByteArray request = peer->readAll();
                if (request.startsWith(kComeForward.trimmed()) && onComeForward) onComeForward();
                peer->disconnectFromServer();
            });
        }
    });
}

bool SingleInstance::handOverToRunning(int timeoutMs) {
    // Two copies started together take turns, so that exactly one of them
    // ends up listening.
    QLockFile turn(name_ + ".lock");
    turn.tryLock(3 * timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (socket.waitForConnected(timeoutMs)) {
        socket.write(kComeForward);
        socket.waitForBytesWritten(timeoutMs);
        socket.waitForDisconnected(timeoutMs);
        return true;
    }
    // Nobody answers: whatever socket lies there is stale.
    QLocalServer::removeServer(name_);
    server_.listen(name_);
    return false;
}
