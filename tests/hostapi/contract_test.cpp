/*
 * Pins the contract down in bytes and numbers: how a TSocketPacket is laid out, how its stream
 * moves, when a header still counts as plausible, and which message codes a TInterfaceModule
 * passes on.
 */
#include "hostapi/interface_module.h"
#include "hostapi/socket_packet.h"
#include "tests/support/testing.h"

TEST(SocketPacket, HeaderHasLengthLowByteFirstAndCodeHighByteFirst)
{
    // The packet has 37 bytes: 12 spelled out, then 25 zeros, of which 20 finish the header and
    // five are the body.
    EXPECT_EQ(TSocketPacket(5, 0x1255).ToBytes().toHex(), "0500125530303030304e0030" + QByteArray(50, '0'));
}

TEST(SocketPacket, StreamPositionsCountFromTheBody)
{
    TSocketPacket packet;
    packet.SetBodyText("abc");
    EXPECT_EQ(packet.Seek(-1, TSocketPacket::Origin::End), 2);
    // Written from position 2, over the "c": 2 + 300 gives 302, which needs both bytes of the
    // length field.
    packet.Write(QByteArray(300, 'x'));
    EXPECT_EQ(packet.GetDeclaredBodySize(), 302);
    packet.Seek(1);
    EXPECT_EQ(packet.Read(2), "bx");
    EXPECT_THAT([&] { packet.Seek(-1); }, testing::ThrowsMessage<std::out_of_range>("Stream seek out of bounds (-1)"));
}

TEST(SocketPacket, AHeaderIsJudgedOnTheBytesThatHaveCome)
{
    const QByteArray good = TSocketPacket(5, 0x1255).ToBytes().left(TSocketPacket::HEADER_LENGTH);
    const auto with = [&](int offset, char byte) { return QByteArray(good).replace(offset, 1, &byte, 1); };
    EXPECT_TRUE(TSocketPacket::IsPlausibleHeader(good));
    EXPECT_TRUE(TSocketPacket::IsPlausibleHeader(good.left(6)));
    EXPECT_TRUE(TSocketPacket::IsPlausibleHeader({}));
    EXPECT_TRUE(TSocketPacket::IsPlausibleHeader(with(9, 'Y')));
    EXPECT_TRUE(TSocketPacket::IsPlausibleHeader(with(10, '\x7F')));
    EXPECT_TRUE(TSocketPacket::IsPlausibleHeader(with(4, '1')));
    EXPECT_FALSE(TSocketPacket::IsPlausibleHeader(with(8, 'A')));
    EXPECT_FALSE(TSocketPacket::IsPlausibleHeader(with(11, '1')));
    EXPECT_FALSE(TSocketPacket::IsPlausibleHeader(with(31, '\x01')));
    // The second argument bounds the declared length, and 5 is more than 4. Below, only the low
    // byte has come, so the length is not yet known and nothing can be held against it.
    EXPECT_FALSE(TSocketPacket::IsPlausibleHeader(good, 4));
    EXPECT_TRUE(TSocketPacket::IsPlausibleHeader(good.left(1), 4));
}

TEST(SocketPacket, AStatusIsDigitsThatBlanksMayPad)
{
    const QByteArray good = TSocketPacket(5, 0x1255).ToBytes().left(TSocketPacket::HEADER_LENGTH);
    const auto with = [&](const QByteArray& status) { return QByteArray(good).replace(4, 5, status); };
    // Blanks include the tab and the zero byte here. The sizes are given because a zero would end
    // the text early.
    for (const QByteArray& status :
         {QByteArray("100  "), QByteArray("     "), QByteArray("  100"), QByteArray(" 7 \t\0", 5), QByteArray(5, '\0')})
        EXPECT_TRUE(TSocketPacket::IsPlausibleHeader(with(status))) << status.toHex().data();
    // The digits after \x7F are written as escapes too, since a plain 0 would be read as part of
    // it.
    for (const char* text : {"1 0  ", "00 00", "OK000", "0000-", "\x7F\x30\x30\x30\x30", "1\xA1\xA1  "}) {
        const QByteArray status(text);
        EXPECT_FALSE(TSocketPacket::IsPlausibleHeader(with(status))) << status.toHex().data();
    }
    // Six bytes hold only "1 " of the status, and that blank may still be padding; the seventh
    // brings another digit and puts the blank inside the number.
    EXPECT_TRUE(TSocketPacket::IsPlausibleHeader(with("1 0  ").left(6)));
    EXPECT_FALSE(TSocketPacket::IsPlausibleHeader(with("1 0  ").left(7)));
}

TEST(InterfaceModule, OnlyHostCodesReachItAndItsHandleDiesWithIt)
{
    struct Listener : TInterfaceModule {
        void HandleHostMessage(const WindowMessage& message) override { codes += message.number; }
        QList<std::uint32_t> codes;
    };
    auto listener = std::make_unique<Listener>();
    const WindowHandle handle = listener->GetHandle();
    // Each code lies at an end of the accepted range or just outside it. The list is read right
    // afterwards, so a message must have been handled when the send returns.
    for (const std::uint32_t code : {0xE000, 0xE001, 0xEFFF, 0xF000})
        SendWindowMessage(handle, {code});
    EXPECT_THAT(listener->codes, testing::ElementsAre(0xE001, 0xEFFF));

    listener.reset();
    EXPECT_FALSE(handle);
}
