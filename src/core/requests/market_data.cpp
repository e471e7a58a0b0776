#include "core/requests/market_data.h"

#include "core/messages/module_messages.h"
#include "core/settings/self_params.h"
#include "platform/code_page.h"

namespace {

QString SubscriptionText(const QString& wareList, const QString& blockList, const QString& option, int kind,
                         const FieldList& extra)
{
    FieldList fields{{"Kind", kind}};
    if (option != "Only")
        fields.Add("Opt", option);
    if (!blockList.isEmpty())
        fields.Add("BKList", blockList);
    if (!wareList.isEmpty())
        fields.Add("WareList", wareList);

    // The ware list is the one field that no separator follows.
    QString text = fields.ToRequestText().chopped(wareList.isEmpty() ? 0 : 1);
    if (!extra.IsEmpty())
        text += FIELD_SEPARATOR + extra.ToRequestText().chopped(1);
    return text;
}

} // namespace

TApplyMarketData::TApplyMarketData()
{
    SubscribeCodes({std::begin(MARKET_PUSH_CODES), std::end(MARKET_PUSH_CODES)});
}

RequestResult TApplyMarketData::Execute(const QString& protocol, const FieldList& body)
{
    AnswerPacket().ClearPacket();
    return Attempt([&] {
        const Request request = GetSelfParams().ProtocolManager.BuildRequest(protocol, body);
        return SendCommand(request.command, request.text).IsAccepted();
    });
}

RequestResult TApplyMarketData::SendCommand(std::uint16_t command, const QString& text)
{
    return Attempt([&] {
        if (!SendAndWait(PrepareRequest(command, text), AnswerPacket()))
            return false;
        AnswerPacket().SetBodyText(ToCodePage(QString::fromUtf8(GetAnswerBytes())));
        return true;
    });
}

RequestResult TApplyMarketData::Post(const QString& protocol, const FieldList& body)
{
    return Attempt([&] {
        const Request request = GetSelfParams().ProtocolManager.BuildRequest(protocol, body);
        return Send(PrepareRequest(request.command, Trim(request.text)));
    });
}

RequestResult TApplyMarketData::Subscribe(const QString& wareList, const QString& blockList, const QString& option,
                                          int kind, const FieldList& extra)
{
    if (IsBlank(wareList) && IsBlank(blockList))
        return RequestResult::Refused("没有要订阅的商品或板块");
    return Attempt(
        [&] { return SendSubscription(SubscriptionText(wareList, blockList, option, kind, extra)).IsAccepted(); });
}

RequestResult TApplyMarketData::SendSubscription(const QString& text)
{
    subscription_ = text;
    return Attempt([&] { return Send(PrepareRequest(MARKET_SUBSCRIBE, text)); });
}

QString TApplyMarketData::GetAnswerText() const
{
    return FromCodePage(GetAnswerBytes());
}

void TApplyMarketData::AnswerArrived()
{
    TProcMessage::SendBytes(GetOwnerWindow(), GetAnswerBytes(), TProcMessage::NOTIFY, AnswerPacket().GetCode());
}
