#pragma once
// One running copy of the model program per user: a later start asks the
// running one to come forward and ends.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    /// The per-user name of the instance's local socket.
    static QString defaultName();

    explicit SingleInstance(QString name = defaultName());

    /// True when an earlier instance answered; it has been asked to come
    /// forward. Otherwise this instance now listens for later ones (a socket
    /// left behind by a crashed instance is removed first).
    bool handOverToRunning(int timeoutMs = 1000);

    /// Called when a later instance asks this one to come forward.
    std::function<void()> onComeForward;

    bool listening() const { return server_.isListening(); }

  private:
    QString name_;
    QLocalServer server_;
};
