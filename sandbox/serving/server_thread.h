#pragma once

#include <QThread>

#include <functional>

/// The thread of a simulated server, which runs for as long as this object lives.
class ServerThread {
public:
    explicit ServerThread(const QString& name);
    ~ServerThread();

    /// Runs `work` on the thread and waits for it; what it raises is raised here.
    void Run(const std::function<void()>& work);

private:
    QThread thread_;
    QObject inbox_;
};
