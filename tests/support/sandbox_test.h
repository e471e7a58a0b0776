#pragma once

#include "sandbox/app/sandbox.h"
#include "sandbox/host/host_window.h"
#include "tests/support/fault_proxy.h"
#include "tests/support/testing.h"

#include <QTemporaryDir>

#include <atomic>

struct ShownBox {
    BoxKind kind;
    QString text;
    DefaultAnswer answer = DefaultAnswer::Yes; ///< What Enter would have answered.

    bool operator==(const ShownBox&) const = default;
};

void PrintTo(const ShownBox& box, std::ostream* out);

/// A sandbox in a temporary folder, whose boxes are answered by the test and whose clock the test can move.
class SandboxTest : public testing::Test {
public:
    SandboxTest();
    ~SandboxTest() override;

    HostApplication& Host() { return sandbox->Host(); }
    exchange::Exchange& Exchange() { return sandbox->Exchange(); }
    exchange::Script& Script() { return Exchange().GetScript(); }
    const Installation& Files() const { return sandbox->Files(); }

    /// Logs the first or the second demonstration trader in.
    void LogIn(std::size_t trader = 0);

    /// Puts a fault proxy in front of the server that `port`, one of `Host().Ports()`, names: the host's next
    /// connection to it goes through the proxy. `PutFaultProxy(Host().Ports().trade)` before `LogIn`.
    FaultProxy& PutFaultProxy(quint16& port);

    /// Loads both built libraries by file name and shows the host's window. The suite's CMakeLists.txt must call
    /// `needs_libraries()`.
    HostWindow& OpenWindow();
    void CloseWindow();

    /// For a test that links a library's layers: makes them take that library's folder for their own.
    void ActAsLibrary(const QString& name);

    /// The texts of the boxes that have been shown.
    QStringList BoxTexts() const;

    /// What the host has been told without a box.
    QStringList Reports(ReportKind kind) const;

    /// The clocks run on from there.
    void SetNow(const QDateTime& now);
    void AdvanceTime(std::chrono::milliseconds time);

    /// Called while a box is open; its result answers a question. Unless set, the answer is yes.
    std::function<bool(const ShownBox&)> onBox;

    QList<ShownBox> boxes;
    QList<std::pair<ReportKind, QString>> reports;
    QStringList openedAddresses;
    QStringList playedFiles;
    QList<int> playedTones; ///< In hertz.
    int processEndings = 0;

private:
    QTemporaryDir folder_;
    std::atomic<std::int64_t> tickOffset_ = 0;
    std::atomic<std::int64_t> clockOffset_ = 0;
    EnvironmentOverrides environment_;
    std::vector<std::unique_ptr<FaultProxy>> proxies_;

public:
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<HostWindow> window;
};
