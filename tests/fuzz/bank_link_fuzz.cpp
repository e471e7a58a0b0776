#include "tests/fuzz/fuzz.h"

#include "fundrail/link/requests.h"
#include "fundrail/records/record_model.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/library.h"
#include "tests/support/scripted_peer.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <mutex>

using namespace fundrail;

namespace {

constexpr int TIME_OUT = 5000;
constexpr char SETTINGS[] = "[system]\nDefaultKey=Demo-Key\n[Values]\nhn0009=failed\n[MoneyFieldsList]\n1=ChangeMoney\n"
                            "[DataFieldsList]\n1=TradeDate\n[TimeFieldsList]\n1=TradeTime\n";

/// Hands a case from the test's thread to the peer's.
class Answer {
public:
    void Set(const QByteArray& bytes)
    {
        const std::scoped_lock lock(mutex_);
        bytes_ = bytes;
    }

    QByteArray Get()
    {
        const std::scoped_lock lock(mutex_);
        return bytes_;
    }

private:
    std::mutex mutex_;
    QByteArray bytes_;
};

void ShowInGrid(const DataSet& rows)
{
    RecordModel model;
    model.SetColumns({{.field = "ChangeMoney", .numeric = true, .displayFormat = "#,##0.00", .total = Total::Average},
                      {.field = "Memo", .total = Total::Sum}},
                     {});
    model.SetRows(rows);
    model.SortBy({0, 1}, Qt::DescendingOrder);
    for (int row = 0; row < model.rowCount(); ++row)
        model.TextAt(row, 0);
}

template <typename Request, typename... Choice>
void Ask(Choice... choice)
{
    Request request;
    request.reportOn = false;
    bool accepted = false;
    if constexpr (requires { request.Execute(choice..., {}, Asker()); })
        accepted = request.Execute(choice..., {}, [](const QString&) { return true; })->IsAccepted();
    else
        accepted = request.Execute(choice..., {}).IsAccepted();
    // What became of a transfer is never known here, and the memory of it would only grow.
    UnknownRequests::Instance().Clear();
    if (accepted)
        ShowInGrid(request.Rows());
    else if (request.Message().isEmpty() || request.Rows().FieldCount() > 0)
        qFatal("A failure must have a message and no rows");
    if constexpr (std::is_same_v<Request, TQueryIOCommValue>)
        request.GetFee();
}

} // namespace

// The first byte of a case chooses the request; the rest is all that the server sends before it hangs up.
TEST(Fuzzed, BankFrames)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("Bank.ini"), SETTINGS));
    SetLibraryFile(folder.filePath("Fundrail"));
    const auto restore = qScopeGuard([] { SetLibraryFile({}); });

    Answer answer;
    const ScriptedPeer server([&](PeerConnection& client) {
        client.Read(client.Read(PREFIX_LENGTH).left(4).trimmed().toInt());
        client.Write(answer.Get());
        client.Cut();
    });
    const std::function<void()> requests[]{[] { Ask<TFundrail>(Direction::In); }, Ask<TQueryTransferMore>,
                                           [] { Ask<TQueryIOCommValue>(Direction::In); }, Ask<TGetSqlDataSet>,
                                           Ask<TTraderSign>};
    Fuzz("bank_frames", [&](const QByteArray& bytes) {
        if (bytes.isEmpty())
            return;
        answer.Set(bytes.mid(1));
        BankLink::Instance().Connect({{"127.0.0.1", server.Port()}, "A1", TIME_OUT});
        requests[quint8(bytes.front()) % std::size(requests)]();
    });
}

// The first byte of a case chooses the kind of proxy, whether it is given a password and whether the proxy hangs up
// once it has said the rest, perhaps in the middle of its answer.
TEST(Fuzzed, ProxyReplies)
{
    // Enough to end any handshake, so that no case waits for the time limit.
    const QByteArray ending = "\r\n\n\n" + QByteArray(300, '\0');
    constexpr char HANGS_UP = 8;

    Answer answer;
    const ScriptedPeer proxy([&](PeerConnection& client) {
        const QByteArray said = answer.Get();
        client.Write(said.mid(1));
        if (said.front() & HANGS_UP)
            client.Cut();
        else
            client.Write(ending);
    });
    Fuzz("proxy_replies", [&](const QByteArray& bytes) {
        if (bytes.isEmpty())
            return;
        answer.Set(bytes);
        const TSocksParam settings{.useSocks = true,
                                   .socksType = SocksType(bytes.front() & 3),
                                   .socksPort = proxy.Port(),
                                   .socksAuth = (bytes.front() & 4) != 0};
        TProxyTCPClient client;
        const bool connected = Guarded(
            [&] {
                client.Connect({"10.0.0.1", 12345}, settings, TIME_OUT);
            },
            [](const QString& reason) { EXPECT_FALSE(reason.isEmpty()); });
        if (client.IsOpen() != connected)
            qFatal("A refused tunnel must be closed");
    });
}
