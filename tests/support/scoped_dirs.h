#pragma once
// The per-user runtime folder and the current directory, changed for a test
// and put back when it ends, whether it passes or not.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <optional>

/// Points the per-user runtime folder at a folder while alive: a fresh
/// temporary one, or `dir`, which the caller keeps.
class RuntimeDir {
  public:
    RuntimeDir() {
        fresh_.emplace();
        QFile::setPermissions(fresh_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        point(fresh_->path());
    }
    explicit RuntimeDir(const QString& dir) { point(dir); }
    ~RuntimeDir() {
        if (had_)
            qputenv("XDG_RUNTIME_DIR", old_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeDir(const RuntimeDir&) = delete;
    RuntimeDir& operator=(const RuntimeDir&) = delete;
    QString path() const { return path_; }

  private:
    void point(const QString& dir) {
        path_ = dir;
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    bool had_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    QByteArray old_ = qgetenv("XDG_RUNTIME_DIR");
    std::optional<QTemporaryDir> fresh_;
    QString path_;
};

/// Makes `dir` the current directory while alive.
class InDirectory {
  public:
    explicit InDirectory(const QString& dir)
        : old_(QDir::currentPath()), entered_(QDir::setCurrent(dir)) {}
    ~InDirectory() { QDir::setCurrent(old_); }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;
    /// Whether `dir` became the current directory.
    bool entered() const { return entered_; }

  private:
    QString old_;
    bool entered_;
};
