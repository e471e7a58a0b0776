#include "sandbox/exchange/issue/campaigns.h"

#include "platform/environment.h"

namespace exchange {
namespace {

constexpr int NEWS_ROOT_ADDRESS = 4024;

struct Campaign {
    const char* page;
    const char* title;
    const char* summary;
    const char* place;
    int daysLeft;
};

constexpr Campaign CAMPAIGNS[] = {{"C001", "新茶品鉴会", "品鉴本季新茶，参观指定交收仓库", "杭州交收中心", 7},
                                  {"C002", "交易规则线上培训", "申购、配号、中签和过户规则详解", "线上", 12},
                                  {"C003", "酒类产区考察", "走访白酒与黄酒产区，了解仓储和质检", "遵义、绍兴", 20}};

QString JoinOrLeave(Venue& venue, const Call& call)
{
    const std::int64_t number = call.fields.Integer("SERIALNO");
    if (!venue.books.Find("SELECT * FROM campaigns WHERE serialno = ? AND fdate = ?",
                          {number, call.fields.Required("FDATE")}))
        throw Refusal("活动不存在");
    const bool joins = call.fields.Required("ISJOIN") == "Y";
    const char* change = joins ? "INSERT OR IGNORE INTO campaign_members VALUES(?, ?)"
                               : "DELETE FROM campaign_members WHERE serialno = ? AND trader = ?";
    if (venue.books.Execute(change, {number, call.trader.id}) == 0)
        throw Refusal(joins ? "您已经报名" : "您还没有报名");
    return "已受理";
}

} // namespace

void OpenCampaigns(Venue& venue)
{
    venue.books.Define(R"(
        CREATE TABLE campaigns(serialno INTEGER PRIMARY KEY, fdate TEXT, url TEXT, title TEXT, summary TEXT, place TEXT,
                               deadline TEXT);
        CREATE TABLE campaign_members(serialno INTEGER, trader TEXT, PRIMARY KEY(serialno, trader)))");
    for (const Campaign& campaign : CAMPAIGNS) {
        venue.books.Execute("INSERT INTO campaigns VALUES(NULL, ?, ?, ?, ?, ?, ?)",
                            {BookDate(), campaign.page, campaign.title, campaign.summary, campaign.place,
                             Today().addDays(campaign.daysLeft).toString(Qt::ISODate)});
    }

    venue.resources.Configure("TB_WH_COMDBCONFIG", NEWS_ROOT_ADDRESS, venue.settings.webAddress);
    venue.functions["150002"] = JoinOrLeave;
    venue.histories["FS_10006"] = TraderQuery(R"(
        SELECT *, IIF(serialno IN (SELECT serialno FROM campaign_members WHERE trader = ?), 'Y', 'N') AS isjoin
        FROM campaigns ORDER BY serialno)");
}

} // namespace exchange
