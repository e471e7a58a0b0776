/*
 * Makes the simulated exchange reachable from the simulated host by handing over its ports and
 * registering two services, one for business functions and one for history queries. Both read the
 * trader's credentials from the host at each call, so they follow a change of login. A refusal
 * comes back to the caller as text with a failed result.
 */
#include "sandbox/app/exchange_link.h"

#include "hostapi/business_service.h"
#include "sandbox/exchange/transfers/transfers.h"

namespace {

exchange::Credentials CredentialsOf(const HostApplication& host)
{
    // Both callers run this inside Guarded, so the refusal ends the call before the exchange is
    // asked, and its text becomes the answer.
    if (host.IsLoggedOff())
        throw exchange::Refusal("请先登录");
    return {host.GetHostValue("Trade.TraderID"), host.GetHostValue("Trade.Password")};
}

/// The phrase with which a host of the earlier contract says that it cannot know what became of a call.
constexpr char OUTCOME_UNKNOWN[] = ",指令是否已执行未知,请查询后再操作";

class BusinessService : public IHostObject,
                        public IOrvanePluginService,
                        public IDataService,
                        public IDataServiceOutcome {
public:
    BusinessService(HostApplication& host, exchange::Exchange& exchange)
        : host_(host)
        , exchange_(exchange)
    {
    }

    IDataService* GetDataService() override { return this; }

    bool BusinessExecute(const QString& functionCode, const TStringArray& params, const TStringArray* list,
                         QString& message) override
    {
        // Three outcomes shrink to two here. Unknown also gives false, and then only the phrase at
        // the end of the message tells it from a refusal.
        return BusinessOutcome(functionCode, params, list, message) == HostOutcome::Done;
    }

    HostOutcome BusinessOutcome(const QString& functionCode, const TStringArray& params, const TStringArray* list,
                                QString& message) override
    {
        HostOutcome outcome = HostOutcome::Done;
        const auto execute = [&] {
            try {
                message = exchange_.ExecuteFunction(CredentialsOf(host_), functionCode, params,
                                                    list ? *list : TStringArray());
            } catch (const exchange::AnswerLost& lost) {
                // Caught inside the guarded body, so that Guarded sees a normal return and the
                // outcome is not overwritten with Refused. The return also skips the notice below,
                // as there is no answer to show.
                outcome = HostOutcome::Unknown;
                message = ErrorText(lost) + OUTCOME_UNKNOWN;
                return;
            }
            // The sandbox has no phone, so the host shows what would have been sent to it.
            if (functionCode == exchange::SEND_SMS_CODE)
                host_.Notify(message, NoticeKind::Information);
        };
        if (!Guarded(execute, [&](const QString& reason) { message = reason; }))
            outcome = HostOutcome::Refused;
        return outcome;
    }

    bool QueryData(const QString&, const TStringArray&, QByteArray&, QString& message) override
    {
        return Decline(message);
    }
    bool GetSingleValue(const QString&, const TStringArray&, QVariant&, QString& message) override
    {
        return Decline(message);
    }
    bool ClientLog(const QString&, QString& message) override { return Decline(message); }

private:
    static bool Decline(QString& message)
    {
        message = "模拟交易所不提供此服务";
        return false;
    }

    // Both are references, so the host and the exchange must outlive this service.
    HostApplication& host_;
    exchange::Exchange& exchange_;
};

} // namespace

void LinkExchange(HostApplication& host, exchange::Exchange& exchange)
{
    host.Ports().trade = exchange.TradePort();
    host.Ports().market = exchange.MarketPort();

    host.RegisterHostObject("Common.Orvane", std::make_unique<BusinessService>(host, exchange));
    // The handler captures the host and the exchange by reference and may run long after this
    // function has returned, so both must outlive the registration.
    host.RegisterService("RoRarar.Simple", [&](const QString& id, TDataInfo& info) {
        const auto query = [&] {
            const DataSet rows = exchange.QueryHistory(CredentialsOf(host), id, info.list);
            // Emptied only once the query has succeeded, so that rows of an earlier answer do not
            // mix with the new ones. The field names then stand in the same order as the texts of
            // each row.
            info.dataSet = {};
            for (const Field& field : rows.Fields())
                info.dataSet.fields += field.name;
            for (const Record& record : rows.Records()) {
                QStringList& texts = info.dataSet.rows.emplaceBack();
                for (int field = 0; field < rows.FieldCount(); ++field)
                    texts += record[field].AsString();
            }
            // Adds the flag and leaves the other bits of the kind as they were.
            info.kind |= TDataInfo::DATA_SET;
        };
        return Guarded(query, [&](const QString& reason) { InitStringDataInfo(info, reason); });
    });
}
