#pragma once

#include "fundrail/link/socks_param.h"
#include "hostapi/window_message.h"

#include <QThread>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace fundrail {

enum class ScanState { Started = 0, Untested = 1, Trying = 2, Connected = 3, TimedOut = 5, Stopped = 6, Finished = 7 };

QString HostStateText(ScanState state);

struct THostInfo {
    int id = 0;
    QString ip;
    int port = 0;
    ScanState state = ScanState::Untested;
    int tries = 0;
    std::int64_t elapsed = 0; ///< Milliseconds.
};

/// The hosts that have connected about as fast as the fastest.
std::vector<THostInfo> FastestHosts(std::vector<THostInfo> hosts);

/// Times how fast each server accepts a connection, each on a thread of its own, and tells a window how that goes:
/// `WM_HOST_PROGRESS`, `WM_HOST_FIRST` and `WM_HOST_STOPPED` are posted to it.
class THostRespondCheck {
public:
    /// The window outlives the check.
    explicit THostRespondCheck(QObject* window);
    ~THostRespondCheck();
    Q_DISABLE_COPY_MOVE(THostRespondCheck)

    /// False, with a `LastError`, when the ID is taken.
    bool AddHost(int id, const QString& ip, int port);
    const QString& LastError() const { return lastError_; }

    /// Ends a run first.
    void ClearHosts();
    std::optional<THostInfo> FindHost(int id) const;

    /// Tries every host from the beginning, through the proxy of `SocksSettings`.
    void Start();

    /// Returns when the threads have ended. The hosts keep the states that they had reached.
    void Stop();

    /// One of the `FastestHosts` at random, which spreads the traders over the servers.
    std::optional<THostInfo> ChooseHost() const;

private:
    class TScanThread;

    void JoinScanThreads();
    void Publish(const THostInfo& host);

    const WindowHandle window_;
    QString lastError_;
    std::vector<std::unique_ptr<TScanThread>> scanThreads_;

    mutable std::mutex mutex_; ///< Guards the members below.
    std::vector<THostInfo> hosts_;
    bool hasFirstHost_ = false;
};

} // namespace fundrail
