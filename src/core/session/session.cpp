#include "core/session/session.h"

#include "core/host/host_link.h"
#include "core/logs/sys_log_manager.h"
#include "core/params/texts.h"
#include "core/session/table_reading.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QDir>
#include <QSet>

namespace {

struct SessionData {
    TDataResourceManager resources;
    std::optional<TAutoBackOrder> orderReports;
    TMemPrepData parkedOrders;
    TMemGHSendData transfers;
};

std::unique_ptr<SessionData> session;

SessionData& Session()
{
    if (!session)
        session = std::make_unique<SessionData>();
    return *session;
}

void BindServices(const TConfig& config)
{
    TradeService = HostApp->GetTCPService(config.TradeTCPManagerMask);
    MarketService = HostApp->GetTCPService(config.MarketTCPManagerMask);
    FTPService = HostApp->GetTCPService(config.FTPTCPManagerMask);
    OperationService = HostApp->GetTCPService(config.OperationTCPManagerMask);
    HostSkin = HostApp->GetSkin();
}

void ReadLogin()
{
    TDataInfo login;
    HostApp->GetHostData("Trade.LoginRet", login);
    if (login.data.isEmpty())
        return;
    const auto text = [&](LoginField field) { return Trim(FromCodePage(login.data.mid(field.offset, field.length))); };
    GetParams().User = {Trim(GetHostValue("Trade.TraderID")), text(LOGIN_FIRM_ID), text(LOGIN_FIRM_NAME),
                        text(LOGIN_IP_ADDRESS)};
}

/// Where the CFGCODE of a configuration row goes.
using Setting = std::variant<QString*, bool*, double*>;

struct Assign {
    void operator()(QString* setting) const { *setting = text; }
    void operator()(bool* setting) const { *setting = SameText(text, u"Y"); }
    void operator()(double* setting) const { *setting = ParseFloat(text).value_or(0); }

    QString text;
};

void ApplyConfigRows(const QString& table, const std::map<int, Setting>& settingsById)
{
    ReadResourceRows(table, {"CFGID", "CFGCODE"}, [&](const FieldList& row) {
        const QString idText = row.Text("CFGID");
        const std::optional<int> id = ParseInt(idText);
        if (!id && !idText.isEmpty())
            throw Error(Format("'%s'不是有效的整数", idText));
        const auto setting = settingsById.find(id.value_or(0));
        if (const QString text = row.Text("CFGCODE"); setting != settingsById.end() && !text.isEmpty())
            std::visit(Assign{text}, setting->second);
    });
}

void ApplyExchangeSettings(TConfig& config, TConfigEx& configEx)
{
    ApplyConfigRows("TB_VQ_COMDBCONFIG", {{9, &config.WareInfoUrl},
                                          {20, &config.ExpressUrl},
                                          {31, &config.WareMapUrl},
                                          {44, &config.RentEnabled},
                                          {45, &config.DepotMapEnabled},
                                          {46, &config.DepotMapUrl},
                                          {57, &configEx.MobileCodeVisible}});
    ApplyConfigRows("TB_RZRH_COMDBCONFIG", {{8, &configEx.FinancingOpenFigure}});
}

/// Each trader has a folder for the day's lists, since what one has prepared must not be shown to another or sent in
/// that one's name. Without a trader there is no file. Lists that lie in the Data folder itself were kept for the whole
/// host user folder and name no trader, so whose they are cannot be known: they stay where they are, and no one reads
/// them.
QString TodaysListFile(const QString& name)
{
    const QString trader = GetParams().User.TraderID;
    if (IsBlank(trader))
        return {};
    // Encoded, so that no id can name a folder outside the Data folder; "." too, so that ".." cannot.
    const QDir folder(
        GetSelfParams().Paths.GetDataFile(QString::fromLatin1(trader.toUtf8().toPercentEncoding({}, "."))));
    folder.mkpath("."); // Failing, the first change to a list says that it cannot be saved.
    return folder.filePath(TParams::GetSysDate() + name);
}

/// Today's lists of the earlier layout, which lie in the Data folder itself: not read, since whose they are cannot be
/// known, but the trader is told where they lie, once for each.
void TellOfEarlierLists()
{
    static QSet<QString> told;
    QStringList found;
    for (const char* name : {"PrepData.Dat", "GHData.Dat"}) {
        const QString file = ResolvePath(GetSelfParams().Paths.GetDataFile(TParams::GetSysDate() + name));
        if (FileExists(file) && !told.contains(file)) {
            told.insert(file);
            found << QDir::toNativeSeparators(file);
        }
    }
    if (!found.isEmpty())
        HostNotify(MessageText("m2170", found.join(u'、')));
}

} // namespace

void StartSession()
{
    BindServices(GetSelfParams().Config);
    ReadLogin();
    LoadSessionData();
}

void LoadSessionData()
{
    TSelfParams& params = GetSelfParams();
    GetResources().LoadFileList(HostApp->GetResourceFolder());
    GetAutoBackOrder();
    LoadWareLists();
    ApplyExchangeSettings(params.Config, params.ConfigEx);

    GetPrepData().LoadFromFile(TodaysListFile("PrepData.Dat"));
    GetGHSendData().LoadFromFile(TodaysListFile("GHData.Dat"));
    if (!IsBlank(GetParams().User.TraderID))
        TellOfEarlierLists();
}

void FreeSessionData()
{
    FreeWareLists();
    session.reset();
}

void FreeModuleData()
{
    FreeSessionData();
    FreeSelfParams();
    FreeParams();
    GetSysLogManager().FlushLogs();
}

TDataResourceManager& GetResources()
{
    return Session().resources;
}

TAutoBackOrder& GetAutoBackOrder()
{
    std::optional<TAutoBackOrder>& listener = Session().orderReports;
    return listener ? *listener : listener.emplace();
}

TMemPrepData& GetPrepData()
{
    return Session().parkedOrders;
}

TMemGHSendData& GetGHSendData()
{
    return Session().transfers;
}

TMemDataSetEx* FindDataSet(const QString& name)
{
    return GetResources().FindDataSet(name);
}
