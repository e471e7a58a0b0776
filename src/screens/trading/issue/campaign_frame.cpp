#include "screens/trading/issue/campaign_frame.h"

#include "core/business/business_call.h"
#include "core/business/host_query.h"
#include "core/host/host_link.h"
#include "core/params/params.h"
#include "core/params/texts.h"
#include "core/requests/unknown_outcomes.h"
#include "core/session/session.h"
#include "platform/environment.h"
#include "platform/ini_file.h"
#include "platform/text.h"

namespace {

constexpr char CAMPAIGN_QUERY[] = "FS_10006";
constexpr char JOIN_OR_LEAVE[] = "150002";
constexpr char ROOT_ADDRESS_ID[] = "4024";

QString PublishedRootAddress()
{
    const DataSet* settings = FindDataSet("TB_WH_COMDBCONFIG");
    const std::optional<Record> row = settings ? settings->Find("CFGID", ROOT_ADDRESS_ID) : std::nullopt;
    return row ? Trim(row->Text("CFGCODE")) : QString();
}

} // namespace

void TVQFrameCampaign::QueryData()
{
    const MarketGridUpdate update(Grid);
    ClearGrid();
    for (const FieldList& record : QueryHostRows(CAMPAIGN_QUERY)) {
        const QString key = record.Text("FDATE") + record.Text("SERIALNO");
        UpdateRow(key, "KEY=" + key + FIELD_SEPARATOR + record.ToText());
    }
}

void TVQFrameCampaign::InitFrame()
{
    TFrameMarketGrid::InitFrame();
    SetFunctionCode("Campaign");
    ReadAddresses();
    QueryData();
}

void TVQFrameCampaign::FunctionCodeChanged()
{
    TFrameMarketGrid::FunctionCodeChanged();
    LoadFunctionTemplate();
}

void TVQFrameCampaign::ComponentClick(const ComponentClickInfo& click)
{
    const auto row = Grid.GetRowData(click.node);
    if (!row)
        return;
    const FieldList campaign = FieldList::Parse(row->text);
    if (SameText(click.name, "btnView"))
        OpenPage(campaign.Text("URL"));
    else if (SameText(click.name, "btnApply1") || SameText(click.name, "btnApply2"))
        ToggleJoining(campaign, Trim(click.caption));
}

void TVQFrameCampaign::ReadAddresses()
{
    const IniFile hostConfig(TParams::GetAppPath() + "Config.ini");
    const QString published = PublishedRootAddress();
    rootAddress_ = published.isEmpty() ? hostConfig.ReadString("NEWS", "RootNode") : published;
    viewFormat_ = hostConfig.ReadString("NEWS", "ViewNode", "file/txt/INFO/%s/%s.HTML");
}

void TVQFrameCampaign::OpenPage(const QString& url) const
{
    const QString address = rootAddress_ + Format(viewFormat_, url, url);
    OpenWebAddress(IsWebAddress(address) ? address : "http://" + address);
}

void TVQFrameCampaign::ToggleJoining(const FieldList& campaign, const QString& caption)
{
    const FieldList fields{{"FDATE", campaign.Text("FDATE")},
                           {"SERIALNO", campaign.Text("SERIALNO")},
                           {"ISJOIN", SameText(campaign.Text("ISJOIN"), "Y") ? "N" : "Y"}};
    const SentRequest sent{.function = JOIN_OR_LEAVE,
                           .fields = fields,
                           .caption = MessageText("m2221", caption, campaign.Text("SERIALNO")),
                           .checkIn = ReplaceWords("活动报名")};
    if (!MaySendAgain(sent) || !Confirm(MessageText("m2116", caption)))
        return;
    if (const auto result = BusinessExecute(JOIN_OR_LEAVE, fields); !result) {
        if (result.IsUnknown())
            return ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2073", caption, result.Reason()),
                                        {this, [this] { QueryData(); }});
        return ShowError(ValueText("v0001", caption, result.Reason()));
    }
    ShowInfo(ValueText("v0000", caption));
    QueryData();
}
