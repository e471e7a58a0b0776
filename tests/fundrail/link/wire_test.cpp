#include "tests/fundrail/link/link_test.h"

#include "fundrail/link/local_address.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "tests/support/scripted_peer.h"

#include <QHostInfo>

#include <future>

#include <arpa/inet.h>
#include <netdb.h>

using namespace fundrail;
using testing::ElementsAre;

namespace {

QByteArray Body(QString entries)
{
    return ToCodePage(entries.replace(u'|', u'\b'));
}

QStringList Cells(const DataSet& rows)
{
    QStringList cells;
    for (const Record& row : rows.Records()) {
        for (int field = 0; field < rows.FieldCount(); ++field)
            cells += row[field].AsString();
    }
    return cells;
}

/// The first IPv4 address of this machine's host name, as the C library resolves it.
QByteArray HostNameAddress()
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(QHostInfo::localHostName().toLatin1().constData(), nullptr, &hints, &found) != 0 || !found)
        return "127.0.0.1";
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
    freeaddrinfo(found);
    return text;
}

} // namespace

TEST(Scrambler, AddsThePositionModuloSevenToTheNextKeyByte)
{
    EXPECT_EQ(Scramble(QByteArray(9, '\0'), "AP"), "PBRDTFVAQ");
    EXPECT_EQ(Scramble(QByteArray::fromHex("0f0f0f"), "\xFF"), QByteArray::fromHex("f00f0e"));
}

TEST(FramePrefix, TakesLeadingBlanksOnly)
{
    EXPECT_EQ(FramePrefix::Parse("015021").payloadLength, 150);
    EXPECT_EQ(FramePrefix::Parse(" 15020").payloadLength, 150);
    for (const char* prefix : {"150 21", "    21", "-15021", "0x1021"})
        EXPECT_THROW(FramePrefix::Parse(prefix), Error) << prefix;
}

TEST(LocalIp, IsTheLoopbackAddressForANameThatResolvesToNone)
{
    EXPECT_EQ(ResolveLocalIp(""), "127.0.0.1");
    EXPECT_EQ(ResolveLocalIp("192.0.2.7"), "192.0.2.7");
}

TEST_F(LinkTest, LoginFrameIsExactAndNamesTheAddressOfTheHostName)
{
    std::promise<QByteArray> received;
    const QByteArray body = "CustTradeID\bCustMoneyPwd\bTradeDate\bTradeTime\bIP\bA1\b\x96\x7C\b20240131\b090507\b"
                            + HostNameAddress() + "\b";
    const ScriptedPeer server([&](PeerConnection& client) {
        received.set_value(client.Read(106 + body.size()));
        client.Cut();
    });
    SetBankIni("system", "DefaultKey", "AP");
    EnvironmentOverrides clock;
    clock.now = [] { return QDateTime({2024, 1, 31}, {9, 5, 7}); };

    TBankLogin login;
    login.paras.port = server.Port();
    login.paras.user = "A1";
    login.paras.password = "東";
    EXPECT_FALSE(login.Execute());

    QByteArray payload = "90001  20" + GetLocalAddress().macAddress.toLatin1().leftJustified(12) + QByteArray(20, ' ')
                         + QByteArray::number(body.size())
                         + "   NY        \x05"
                           "1   "
                         + QByteArray(14, ' ') + "2" + QByteArray(24, ' ') + body;
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(payload[i] ^ "PBRDTFVAQCSEUG"[i % 14]);
    EXPECT_EQ(received.get_future().get(), QByteArray::number(payload.size()) + " 21" + payload);
}

TEST(ReplyRows, SkipTheNamesOfEveryFrameAndSplitAtTheSeparatorOnly)
{
    const QString address(700, u'x');
    DataSet rows;
    FillDataSet(rows, Body("A|"), 2, {});
    FillDataSet(rows, Body("A|B|1|two\r\nlines||東|"), 2, {});
    FillDataSet(rows, Body("A|B|" + address + "|4|"), 2, {});
    EXPECT_EQ(rows.IndexOf("B"), 1);
    EXPECT_THAT(Cells(rows), ElementsAre("1", "two\r\nlines", "", "東", address, "4"));

    EXPECT_EQ(GetReplyField(Body("A|B|E1|T1|"), 2, 2, 1), "T1");
    EXPECT_EQ(GetReplyField(Body("A|B|E1|T1|"), 3, 2, 0), "");
}

TEST(ReplyRows, FormatTheListedColumnsAndStopAtABadAmount)
{
    const FieldLists lists{.money = {"m"}, .dates = {"D", "M"}, .times = {"T", "D"}};
    DataSet rows;
    EXPECT_THROW(FillDataSet(rows, Body("M |D|T|123456|202401319|0905071| |2024013|09050|-2|||abc|||5|||"), 3, lists),
                 Error);
    EXPECT_THAT(Cells(rows),
                ElementsAre("1234.56", "2024-01-31", "09:05:07", "0", "2024013", "09050", "-0.02", "", ""));
    EXPECT_THROW(FillDataSet(rows, Body("A|1|"), 0, {}), Error);
}
