#include "fundrail/link/bank_link.h"

#include "fundrail/link/bank_ini.h"
#include "platform/code_page.h"
#include "platform/error.h"

namespace fundrail {

BankLink& BankLink::Instance()
{
    static BankLink link;
    return link;
}

void BankLink::Unbind(const ILinkListener* listener)
{
    if (listener_ == listener)
        listener_ = nullptr;
}

void BankLink::Connect(const TLoginInfo& login)
{
    Disconnect();
    sessionKey_ = ToCodePage(BankIni().ReadString("system", "DefaultKey"));
    if (sessionKey_.isEmpty())
        throw Error("Bank.ini中没有设置通讯密钥(DefaultKey)");

    client_.Connect(login.server, SocksSettings(), login.timeOut);
    loginInfo_ = login;
    if (listener_)
        listener_->DoConnected();
}

void BankLink::EnsureConnected()
{
    // What a kept link has received since the last reply would be read as the next one.
    if (!client_.IsPeerConnected() || client_.UnreadBytes() > 0)
        Connect(loginInfo_);
}

void BankLink::Disconnect()
{
    if (!client_.IsOpen())
        return;
    client_.Disconnect();
    if (listener_)
        listener_->DoDisconnected();
}

void BankLink::Write(const QByteArray& prefix, const QByteArray& payload, QDeadlineTimer deadline)
{
    client_.SetDeadline(deadline);
    client_.Write(prefix + Scramble(payload, sessionKey_));
}

BankLink::Payload BankLink::Read(QDeadlineTimer deadline)
{
    client_.SetDeadline(deadline);
    const FramePrefix prefix = FramePrefix::Parse(client_.Read(PREFIX_LENGTH));
    QByteArray bytes = client_.Read(prefix.payloadLength);
    if (prefix.scrambled)
        bytes = Scramble(bytes, sessionKey_);
    if (prefix.carriesKey) {
        if (bytes.isEmpty())
            throw Error("服务器发来的通讯密钥为空");
        sessionKey_ = bytes;
    }
    return {bytes, prefix.carriesKey};
}

} // namespace fundrail
