#include "fundrail/link/host_respond_check.h"

#include "fundrail/link/bank_messages.h"
#include "fundrail/link/proxy_tcp_client.h"
#include "platform/environment.h"
#include "platform/error.h"

#include <QRandomGenerator>

#include <algorithm>

namespace fundrail {

namespace {

constexpr int TOLERANCE_MILLISECONDS = 50;
constexpr int TIMEOUT_MILLISECONDS = 2000;
constexpr int MAX_TRIES = 3;

} // namespace

QString HostStateText(ScanState state)
{
    switch (state) {
    case ScanState::Started:
        return "开始检测";
    case ScanState::Untested:
        return "该主机未测试";
    case ScanState::Trying:
        return "正在检测";
    case ScanState::Connected:
        return "连接成功";
    case ScanState::TimedOut:
        return "连接超时";
    case ScanState::Stopped:
        return "检测中断";
    case ScanState::Finished:
        return "检测完成";
    }
    return "未知状态";
}

std::vector<THostInfo> FastestHosts(std::vector<THostInfo> hosts)
{
    std::erase_if(hosts, [](const THostInfo& host) { return host.state != ScanState::Connected; });
    if (!hosts.empty()) {
        const std::int64_t limit = std::ranges::min(hosts, {}, &THostInfo::elapsed).elapsed + TOLERANCE_MILLISECONDS;
        std::erase_if(hosts, [limit](const THostInfo& host) { return host.elapsed > limit; });
    }
    return hosts;
}

/// Works on its own copy of one host, and publishes every change of it.
class THostRespondCheck::TScanThread : public QThread {
public:
    TScanThread(THostRespondCheck& check, const THostInfo& host)
        : check_(check)
        , host_(host)
    {
    }

protected:
    void run() override
    {
        bool connected = false;
        while (!connected && host_.tries < MAX_TRIES) {
            ++host_.tries;
            Enter(ScanState::Trying);
            connected = TryToConnect();
            if (isInterruptionRequested())
                return check_.Publish(host_);
        }
        Enter(connected ? ScanState::Connected : ScanState::TimedOut);
    }

private:
    bool TryToConnect()
    {
        TProxyTCPClient client;
        const std::int64_t start = TickCount();
        const bool connected = Guarded(
            [&] {
                client.Connect({host_.ip, host_.port}, proxy_, TIMEOUT_MILLISECONDS);
            },
            [](const QString&) {});
        host_.elapsed = TickCount() - start;
        return connected;
    }

    void Enter(ScanState state)
    {
        host_.state = state;
        check_.Publish(host_);
    }

    THostRespondCheck& check_;
    THostInfo host_;
    const TSocksParam proxy_ = SocksSettings();
};

THostRespondCheck::THostRespondCheck(QObject* window)
    : window_(window)
{
}

THostRespondCheck::~THostRespondCheck()
{
    JoinScanThreads();
}

bool THostRespondCheck::AddHost(int id, const QString& ip, int port)
{
    if (FindHost(id)) {
        lastError_ = "该主机信息已经存在";
        return false;
    }
    lastError_.clear();
    const std::scoped_lock lock(mutex_);
    hosts_.push_back({id, ip, port});
    return true;
}

void THostRespondCheck::ClearHosts()
{
    Stop();
    hosts_.clear();
}

std::optional<THostInfo> THostRespondCheck::FindHost(int id) const
{
    const std::scoped_lock lock(mutex_);
    const auto host = std::ranges::find(hosts_, id, &THostInfo::id);
    return host == hosts_.end() ? std::nullopt : std::optional(*host);
}

void THostRespondCheck::Start()
{
    JoinScanThreads();
    PostWindowMessage(window_, {.number = WM_HOST_PROGRESS});
    hasFirstHost_ = false;
    for (THostInfo& host : hosts_) {
        host = {host.id, host.ip, host.port};
        scanThreads_.push_back(std::make_unique<TScanThread>(*this, host));
    }
    for (const auto& thread : scanThreads_)
        thread->start();
}

void THostRespondCheck::Stop()
{
    if (scanThreads_.empty())
        return;
    JoinScanThreads();
    PostWindowMessage(window_, {.number = WM_HOST_STOPPED});
}

std::optional<THostInfo> THostRespondCheck::ChooseHost() const
{
    const std::scoped_lock lock(mutex_);
    const std::vector<THostInfo> fastest = FastestHosts(hosts_);
    if (fastest.empty())
        return std::nullopt;
    return fastest[QRandomGenerator::global()->bounded(static_cast<int>(fastest.size()))];
}

void THostRespondCheck::JoinScanThreads()
{
    for (const auto& thread : scanThreads_)
        thread->requestInterruption();
    for (const auto& thread : scanThreads_)
        thread->wait();
    scanThreads_.clear();
}

void THostRespondCheck::Publish(const THostInfo& host)
{
    const std::scoped_lock lock(mutex_);
    *std::ranges::find(hosts_, host.id, &THostInfo::id) = host;
    PostWindowMessage(window_, {.number = WM_HOST_PROGRESS, .p2 = host.id});
    if (host.state == ScanState::Connected && !std::exchange(hasFirstHost_, true))
        PostWindowMessage(window_, {.number = WM_HOST_FIRST});
}

} // namespace fundrail
