#include "core/requests/operation.h"

#include "core/messages/module_messages.h"
#include "core/settings/self_params.h"
#include "platform/code_page.h"

RequestResult TOperationDataGeneral::Execute(const QString& protocol, const FieldList& body)
{
    return Run([&] { return GetSelfParams().ProtocolManager.BuildRequest(protocol, body); });
}

RequestResult TOperationDataGeneral::SendCommand(std::uint16_t command, const QString& text)
{
    return Run([&] { return Request{command, text}; });
}

RequestResult TOperationDataGeneral::Run(const std::function<Request()>& build)
{
    // The previous answer goes first, or a failed order would be read as having that one's serial number.
    analyzer_.Clear();
    row_ = {};
    return Attempt([&] {
        const Request request = build();
        if (request.command == 0)
            return false;
        SetCommand(request.command);
        if (!SendAndWait(PrepareRequest(request.command, request.text), AnswerPacket()))
            return false;
        analyzer_.Load(FromCodePage(AnswerPacket().GetBodyText()));
        row_ = analyzer_.GetRow(0);
        return true;
    });
}

RequestResult TQueryWareInfo::QueryWare(const QString& wareId, const QString& bsFlag, const QString& dbFlag,
                                        WareQueryKind kind, const QString& flag)
{
    wareId_ = wareId;
    return Query(kind == WareQueryKind::Financing ? "PL_RZ_Query_Ware" : "PL_Query_Ware",
                 {{"WAREID", wareId}, {"BSFLAG", bsFlag}, {"DBFLAG", dbFlag}, {"FLAG", flag}});
}

RequestResult TQueryWareInfo::QueryZQWare(const QString& wareId)
{
    wareId_ = wareId;
    return Query("PL_QueryZQWareInfo", {{"WAREID", wareId}});
}

RequestResult TQueryWareInfo::Query(const QString& protocol, const FieldList& body)
{
    RequestResult result = Execute(protocol, body);
    if (result)
        NotifyOwner(NOTIFY_WARE_INFO);
    return result;
}
