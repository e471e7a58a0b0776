#pragma once

#include "fundrail/link/frame.h"
#include "fundrail/link/proxy_tcp_client.h"

namespace fundrail {

/// The server of the last login that got through to it, whatever it answered.
struct TLoginInfo {
    Endpoint server;
    QString user;
    int timeOut = 0;
};

class ILinkListener {
public:
    virtual void DoConnected() = 0;
    virtual void DoDisconnected() = 0;

protected:
    virtual ~ILinkListener() = default;
};

/// The one connection that all requests share, with its session key. Every failure raises an `Error`.
class BankLink {
public:
    struct Payload {
        QByteArray bytes;
        bool isKey = false; ///< It has become the session key.
    };

    static BankLink& Instance();

    /// The newest listener alone hears of the link's events.
    void Bind(ILinkListener* listener) { listener_ = listener; }
    void Unbind(const ILinkListener* listener);

    const TLoginInfo& LoginInfo() const { return loginInfo_; }

    /// Leaves the present server for this one, to which later requests will connect too.
    void Connect(const TLoginInfo& login);
    void EnsureConnected();
    void Disconnect();

    // Each raises an `Error` when the peer has not taken or given the whole frame by `deadline`.
    void Write(const QByteArray& prefix, const QByteArray& payload, QDeadlineTimer deadline);
    Payload Read(QDeadlineTimer deadline);

private:
    TProxyTCPClient client_;
    TLoginInfo loginInfo_;
    QByteArray sessionKey_;
    ILinkListener* listener_ = nullptr;
};

} // namespace fundrail
