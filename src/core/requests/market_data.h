#pragma once

#include "core/requests/data_base.h"
#include "core/requests/packet_codes.h"
#include "core/text/field_list.h"

/// Requests to the market server, and the listener of its pushes.
///
/// The owner window gets `WM_MODULE_NOTIFY` twice for each packet that nobody waited for, with its code as p2: first
/// with p1 `WITH_CONTENT` and the body as `bytes`, then with p1 0 and nothing.
class TApplyMarketData : public TMarketDataBase {
public:
    TApplyMarketData();

    /// Waits for the answer, which comes in UTF-8 and is kept in code page 936. A failure is shown as a notice.
    RequestResult Execute(const QString& protocol, const FieldList& body = {});
    RequestResult SendCommand(std::uint16_t command, const QString& text);

    /// Does not wait: the answer comes as a push.
    RequestResult Post(const QString& protocol, const FieldList& body = {});

    /// Sends nothing when both lists are blank. The option "Only" is the server's default.
    RequestResult Subscribe(const QString& wareList, const QString& blockList, const QString& option, int kind,
                            const FieldList& extra = {});
    RequestResult SendSubscription(const QString& text);
    const QString& GetSubscription() const { return subscription_; }

    QString GetAnswerText() const;
    const QByteArray& GetAnswerBytes() const { return AnswerPacket().GetBodyText(); }
    bool IsAnswerComplete() const { return AnswerPacket().IsLast(); }

private:
    void AnswerArrived() override;

    QString subscription_;
};
