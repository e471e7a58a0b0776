#pragma once

#include <QThread>

#include <functional>
#include <future>
#include <mutex>
#include <queue>

/// The thread of a simulated server, which runs for as long as this object lives.
class ServerThread : private QObject {
public:
    explicit ServerThread(const QString& name);
    ~ServerThread() override;

    /// Runs `work` on the thread and waits for it; what it raises is raised here.
    void Run(const std::function<void()>& work);

    /// Queues `work` behind what was handed over before, and does not wait: its end, or what it raised, is in the
    /// future given.
    std::future<void> Post(std::function<void()> work);

private:
    void customEvent(QEvent*) override;

    QThread thread_;
    // Work is handed over here and not inside a queued call, whose locks ThreadSanitizer cannot see.
    std::mutex mutex_;
    std::queue<std::packaged_task<void()>> tasks_;
};
