/*
 * Sets up the depots, the wares they take, the styles goods come in and the areas, and publishes
 * them as resources for clients. OpenDepots creates the tables, seeds them from the constants and
 * the venue's wares, and publishes last, because publishing runs its SELECTs at that moment. The
 * wares must therefore be known beforehand. The depot_wares rows written while seeding are what
 * RequireDepot later checks against.
 */
#include "sandbox/exchange/delivery/depots.h"

#include "platform/format.h"
#include "platform/pinyin.h"

namespace exchange {
namespace {

/// An id's pairs of digits name its province, city and county; those below its level are "00".
struct Area {
    const char* id;
    const char* name;
};

// A parent must stand before its children, because AreaTable builds a full name from the parent's,
// which it must have met already.
constexpr Area AREAS[] = {
    {"110000", "北京市"}, {"110100", "市辖区"},   {"110105", "朝阳区"}, {"110108", "海淀区"}, {"110115", "大兴区"},
    {"310000", "上海市"}, {"310100", "市辖区"},   {"310101", "黄浦区"}, {"310113", "宝山区"}, {"310115", "浦东新区"},
    {"320000", "江苏省"}, {"320100", "南京市"},   {"320102", "玄武区"}, {"320106", "鼓楼区"}, {"320200", "无锡市"},
    {"320206", "惠山区"}, {"330000", "浙江省"},   {"330100", "杭州市"}, {"330106", "西湖区"}, {"330109", "萧山区"},
    {"330200", "宁波市"}, {"330206", "北仑区"},   {"350000", "福建省"}, {"350100", "福州市"}, {"350102", "鼓楼区"},
    {"350700", "南平市"}, {"350782", "武夷山市"}, {"440000", "广东省"}, {"440100", "广州市"}, {"440103", "荔湾区"},
    {"440112", "黄埔区"}, {"530000", "云南省"},   {"530100", "昆明市"}, {"530111", "官渡区"},
};

struct SeedDepot {
    const char* id;
    const char* name;
    const char* area;
    const char* onlyKind = nullptr; ///< Without one it takes every kind.
};

/// "depot_map.html" shows the same.
constexpr SeedDepot DEPOTS[] = {
    {"D01", "上海浦东中心仓", "310115"},         {"D02", "上海宝山综合仓", "310113"},
    {"D03", "北京大兴物流仓", "110115"},         {"D04", "杭州西湖茶叶仓", "330106", "茶叶"},
    {"D05", "无锡惠山金属仓", "320206", "金属"}, {"D06", "广州黄埔港仓", "440112"},
    {"D07", "昆明普洱茶仓", "530100", "茶叶"},
};

/// Every ware has these, as "<ware>-1" and so on. "specification.html" offers the first.
constexpr std::pair<const char*, int> STYLES[] = {{"标准装", 1}, {"礼盒装", 5}, {"整箱装", 20}};

constexpr int AREA_LEVELS = 3;

// The values are row ids in TB_VQ_COMDBCONFIG, so renumbering them changes which setting a client
// reads.
enum ConfigRow {
    TRACKING_PAGE = 20,
    DEPOT_MAP_PAGE = 31,
    USES_SPECIFICATION_PAGE = 45,
    SPECIFICATION_PAGE = 46,
};

/// The id of the area's ancestor at that level, or its own.
QString AreaAtLevel(const QString& id, int level)
{
    // Keeps two digits per level and pads with zeros to the old length: "310115" gives "310000" at
    // level 1, "310100" at level 2 and itself at level 3.
    return id.left(qsizetype(2) * level).leftJustified(id.size(), u'0');
}

DataSet AreaTable()
{
    DataSet table({{"AREAID"}, {"SUPAREAID"}, {"LEVEL", FieldType::Integer}, {"AREANAME"}, {"FULLNAME"}});
    QHash<QString, QString> fullNames;
    for (const auto& [id, name] : AREAS) {
        int level = 1;
        // The level is the first at which cutting and padding leaves the id unchanged. "310100"
        // differs at level 1 and matches at level 2, so it is a city.
        while (level < AREA_LEVELS && AreaAtLevel(id, level) != id)
            ++level;
        const QString parent = level == 1 ? "0" : AreaAtLevel(id, level - 1);
        // A province has the parent "0", which is not in the hash, so its full name starts from an
        // empty string. For "310115" the names of "310000", "310100" and the county itself are
        // joined.
        const QString fullName = fullNames.value(parent) + name;
        fullNames.insert(id, fullName);
        table.AppendTexts({id, parent, QString::number(level), name, fullName});
    }
    return table;
}

void SeedDepots(Venue& venue)
{
    for (const SeedDepot& depot : DEPOTS) {
        QStringList kinds;
        for (const Ware& ware : venue.wares.All()) {
            // A depot without onlyKind takes every ware; the others skip wares of a different
            // kind, which then get no depot_wares row and are refused by RequireDepot.
            if (depot.onlyKind && ware.kind != depot.onlyKind)
                continue;
            kinds << ware.kindId;
            venue.books.Execute("INSERT INTO depot_wares VALUES(?, ?)", {depot.id, ware.id});
        }
        // One kind id was added per ware, so wares that share a kind would otherwise repeat it in
        // the list.
        kinds.removeDuplicates();
        // A depot may be placed in a city instead of a county. "530100" equals its own city id, so
        // its county stays empty, while "310115" is stored as "310000", "310100" and "310115".
        const bool inCounty = AreaAtLevel(depot.area, 2) != depot.area;
        venue.books.Execute("INSERT INTO depots VALUES(?, ?, ?, ?, ?, ?, ?)",
                            {depot.id, depot.name, GetPinYin(depot.name), kinds.join(u','), AreaAtLevel(depot.area, 1),
                             AreaAtLevel(depot.area, 2), inCounty ? depot.area : ""});
    }
}

void SeedStyles(Venue& venue)
{
    for (const Ware& ware : venue.wares.All()) {
        // The number restarts for each ware, so the order of STYLES fixes the ids: the third style
        // of TEA01 is "TEA01-3". Pick-ups refer to these ids, so a new style belongs at the end.
        for (int number = 0; const auto& [name, factor] : STYLES) {
            venue.books.Execute("INSERT INTO styles VALUES(?, ?, ?, ?)",
                                {Format("%s-%d", ware.id, ++number), ware.id, name, factor});
        }
    }
}

void Publish(Venue& venue)
{
    const auto publish = [&](const char* name, const char* sql) { venue.resources.Add(name, venue.books.Select(sql)); };
    venue.resources.Add("TB_WH_AREALIST", AreaTable());
    publish("TB_CD_DEPOT", R"(
        SELECT depotid AS attrid, depotname AS attrname, pinyin, warekindid, province, city, county FROM depots)");
    publish("DEPOTINFO", "SELECT depotid, depotname, warekindid FROM depots");
    publish("VQDEPOTINFO", "SELECT wareid, depotid, depotname FROM depot_wares JOIN depots USING(depotid)");
    publish("TB_VQ_STYLE", "SELECT wareid, styleid, stylename, num, 0 AS num2 FROM styles");

    const QString site = venue.settings.webAddress;
    // The names in angle brackets are left in the addresses as they are; nothing here fills them
    // in.
    const std::pair<ConfigRow, QString> rows[] = {
        {TRACKING_PAGE, site + "tracking.html?company=<EXP_COMPANY>&number=<EXP_POSTID>"},
        {DEPOT_MAP_PAGE, site + "depot_map.html?ware=<WAREID>"},
        {USES_SPECIFICATION_PAGE, "N"},
        {SPECIFICATION_PAGE, site + "specification.html?firm=<FIRMID>&ware=<WAREID>&held=<HOLDNUM>"},
    };
    for (const auto& [id, code] : rows)
        venue.resources.Configure("TB_VQ_COMDBCONFIG", id, code);
}

} // namespace

void OpenDepots(Venue& venue)
{
    venue.books.Define(R"(
        CREATE TABLE depots(depotid TEXT PRIMARY KEY, depotname TEXT, pinyin TEXT, warekindid TEXT, province TEXT,
                            city TEXT, county TEXT);
        CREATE TABLE depot_wares(depotid TEXT, wareid TEXT);
        CREATE TABLE styles(styleid TEXT PRIMARY KEY, wareid TEXT, stylename TEXT, num INTEGER))");
    SeedDepots(venue);
    SeedStyles(venue);
    Publish(venue);
}

void RequireDepot(Venue& venue, const QString& depotId, const Ware& ware)
{
    // An unknown depot has no rows in the table, so it is refused in the same way as one that does
    // not take the ware.
    if (!venue.books.Find("SELECT 1 FROM depot_wares WHERE depotid = ? AND wareid = ?", {depotId, ware.id}))
        throw Refusal(Format("仓库%s不受理商品%s", depotId, ware.id));
}

} // namespace exchange
