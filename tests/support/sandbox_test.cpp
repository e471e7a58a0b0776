/*
 * Runs a sandbox in a temporary folder and records what it would show, open or play, so that a
 * test can check it afterwards. The environment's hooks go in before the sandbox is built, and the
 * box and report handlers once it stands. Two offsets added to the real clocks let a test move
 * time while the clocks keep running.
 */
#include "tests/support/sandbox_test.h"

#include "platform/application.h"

void PrintTo(const ShownBox& box, std::ostream* out)
{
    constexpr const char* kinds[] = {"information", "warning", "error", "question"};
    *out << kinds[static_cast<int>(box.kind)] << " \"" << box.text << '"';
}

SandboxTest::SandboxTest()
{
    environment_.tickCount = [this] { return QDeadlineTimer::current().deadline() + tickOffset_; };
    environment_.now = [this] { return QDateTime::currentDateTime().addMSecs(clockOffset_); };
    environment_.endProcess = [this](int) { ++processEndings; };
    environment_.openAddress = [this](const QString& address) { openedAddresses += address; };
    environment_.playFile = [this](const QString& file) { playedFiles += file; };
    environment_.playTone = [this](int hertz, int) { playedTones += hertz; };

    sandbox = std::make_unique<Sandbox>(folder_.path());
    // A test starts with the books open, before it moves the clock or changes the folder.
    Exchange().Run([](exchange::Venue&) {});
    // The box is recorded before `onBox` runs, so the callback already finds it as the last of
    // `boxes`.
    Host().SetBoxHandler([this](BoxKind kind, const QString& text, DefaultAnswer answer) {
        boxes.append({kind, text, answer});
        return !onBox || onBox({kind, text, answer});
    });
    QObject::connect(&Host(), &HostApplication::Reported, &Host(), [this](ReportKind kind, const QString& text) {
        reports.append({kind, text});
    });
}

// The window goes first, and deletions it left pending run while the sandbox still exists. The
// sandbox itself is destroyed after this body, ahead of the folder and the overrides, which are
// declared before it.
SandboxTest::~SandboxTest()
{
    CloseWindow();
    RunDeferredDeletions();
    proxies_.clear();
    SetLibraryFile({});
}

// A failed assertion ends only this function; the test that called it goes on.
void SandboxTest::LogIn(std::size_t trader)
{
    const exchange::Trader account =
        Exchange().Run([=](exchange::Venue& venue) { return venue.settings.traders.at(trader); });
    QString error;
    ASSERT_TRUE(Host().Login(account.id, account.password, &error)) << error;
}

// The proxy is built with the old port before `port` is overwritten with its own. The reference
// stays good as the list grows, because the list holds pointers.
FaultProxy& SandboxTest::PutFaultProxy(quint16& port)
{
    FaultProxy& proxy = *proxies_.emplace_back(std::make_unique<FaultProxy>(port));
    port = proxy.Port();
    return proxy;
}

HostWindow& SandboxTest::OpenWindow()
{
    window = std::make_unique<HostWindow>(Host());
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
}

void SandboxTest::CloseWindow()
{
    window.reset();
}

void SandboxTest::ActAsLibrary(const QString& name)
{
    SetLibraryFile(Files().LibraryFile(name));
}

QStringList SandboxTest::BoxTexts() const
{
    QStringList texts;
    for (const ShownBox& box : boxes)
        texts.append(box.text);
    return texts;
}

QStringList SandboxTest::Reports(ReportKind kind) const
{
    QStringList texts;
    for (const auto& [reportKind, text] : reports) {
        if (reportKind == kind)
            texts += text;
    }
    return texts;
}

// Measured from the real clock, so a second call replaces the first offset rather than adding to
// it. The tick count stays as it was.
void SandboxTest::SetNow(const QDateTime& now)
{
    clockOffset_ = QDateTime::currentDateTime().msecsTo(now);
}

void SandboxTest::AdvanceTime(std::chrono::milliseconds time)
{
    tickOffset_ += time.count();
    clockOffset_ += time.count();
}
