#include "sandbox/exchange/feed/ware_table.h"

#include "platform/format.h"

#include <algorithm>
#include <iterator>

namespace exchange {

namespace {

constexpr int FULL_HISTORY = 420;
constexpr int FIRST_KEY = 1;

struct Row {
    const char* blockId;
    const char* id;
    const char* name;
    const char* kind;
    const char* unit;
    int decimals;
    const char* tick;
    const char* previousClose;
    const char* price;
    int historyDays = FULL_HISTORY;
};

constexpr char INDEX_KIND[] = "指数";

constexpr Row ROWS[] = {
    {"01", "TEA01", "普洱熟茶", "茶叶", "饼", 2, "0.01", "100.00", "102.00"},
    {"01", "TEA02", "西湖龙井", "茶叶", "盒", 2, "0.01", "268.50", "265.30"},
    {"01", "TEA03", "武夷岩茶", "茶叶", "盒", 2, "0.01", "186.20", "189.65"},
    {"01", "TEA04", "福鼎白茶", "茶叶", "饼", 2, "0.01", "92.80", "92.80"},
    {"01", "TEA05", "安溪铁观音", "茶叶", "盒", 2, "0.01", "75.40", "74.12"},
    {"01", "TEA06", "祁门红茶", "茶叶", "盒", 2, "0.01", "58.60", "60.35"},
    {"01", "TEA07", "安化黑茶", "茶叶", "块", 2, "0.01", "43.15", "42.88"},
    {"01", "TEA08", "信阳毛尖", "茶叶", "盒", 2, "0.01", "66.00", "69.30", 0},
    {"01", "WIN01", "酱香白酒", "酒类", "瓶", 0, "1", "1280", "1296"},
    {"01", "WIN02", "浓香白酒", "酒类", "瓶", 0, "1", "560", "553"},
    {"01", "WIN03", "绍兴黄酒", "酒类", "坛", 2, "0.05", "128.00", "129.45"},
    {"01", "WIN04", "宁夏干红", "酒类", "瓶", 2, "0.05", "215.50", "211.00", 45},
    {"01", "IDX01", "茶酒指数", INDEX_KIND, "点", 2, "0.01", "1523.46", "1531.08"},
    {"02", "GRN01", "东北大米", "粮油", "千克", 3, "0.001", "5.236", "5.281"},
    {"02", "GRN02", "黄玉米", "粮油", "吨", 0, "1", "2412", "2398"},
    {"02", "GRN03", "强筋小麦", "粮油", "吨", 0, "1", "2865", "2881"},
    {"02", "GRN04", "黄大豆", "粮油", "吨", 0, "2", "4720", "4756"},
    {"02", "GRN05", "花生仁", "粮油", "千克", 3, "0.002", "9.150", "9.046"},
    {"02", "GRN06", "菜籽油", "粮油", "桶", 2, "0.02", "68.40", "68.96"},
    {"02", "FRT01", "红富士苹果", "果蔬", "箱", 2, "0.01", "48.60", "50.12"},
    {"02", "FRT02", "新疆红枣", "果蔬", "箱", 2, "0.01", "86.30", "84.75"},
    {"02", "FRT03", "赣南脐橙", "果蔬", "箱", 2, "0.01", "39.80", "40.26"},
    {"02", "FRT04", "金乡大蒜", "果蔬", "千克", 3, "0.001", "7.825", "7.512"},
    {"02", "FRT05", "云南核桃", "果蔬", "袋", 2, "0.01", "32.50", "32.71"},
    {"02", "HRB01", "宁夏枸杞", "药材", "袋", 2, "0.01", "54.20", "55.86"},
    {"02", "HRB02", "文山三七", "药材", "千克", 2, "0.10", "236.00", "232.40"},
    {"02", "HRB03", "长白山人参", "药材", "盒", 2, "0.10", "428.00", "436.50"},
    {"02", "HRB04", "新会陈皮", "药材", "罐", 2, "0.05", "158.00", "157.35"},
    {"03", "MET01", "电解铜", "金属", "吨", 0, "10", "68450", "68920"},
    {"03", "MET02", "铝锭", "金属", "吨", 0, "5", "19280", "19195"},
    {"03", "MET03", "锌锭", "金属", "吨", 0, "5", "22640", "22810"},
    {"03", "MET04", "白银", "金属", "克", 3, "0.001", "7.436", "7.518"},
    {"03", "MET05", "螺纹钢", "金属", "吨", 0, "1", "3562", "3528"},
    {"03", "MET06", "电解镍", "金属", "千克", 2, "0.01", "128.65", "126.90"},
    {"03", "CHM01", "天然橡胶", "化工", "吨", 0, "5", "14250", "14405"},
    {"03", "CHM02", "聚乙烯", "化工", "吨", 0, "1", "8216", "8190"},
    {"03", "CHM03", "甲醇", "化工", "吨", 0, "1", "2486", "2503"},
    {"03", "CHM04", "尿素", "化工", "吨", 0, "1", "1852", "1839"},
    {"03", "TEX01", "新疆棉花", "纺织", "吨", 0, "5", "15320", "15365"},
    {"03", "TEX02", "桑蚕生丝", "纺织", "千克", 2, "0.05", "482.00", "478.55"},
};
static_assert(std::size(ROWS) == DEFAULT_WARE_COUNT);

Currency Number(const char* text)
{
    return Currency::Parse(QString(text)).value();
}

SeedWare MakeWare(int position)
{
    const Row& row = ROWS[position % DEFAULT_WARE_COUNT];
    SeedWare ware{.key = FIRST_KEY + position,
                  .blockId = row.blockId,
                  .id = row.id,
                  .name = row.name,
                  .kind = row.kind,
                  .unit = row.unit,
                  .decimals = row.decimals,
                  .tick = Number(row.tick),
                  .previousClose = Number(row.previousClose),
                  .price = Number(row.price),
                  .isIndex = QString(row.kind) == INDEX_KIND,
                  .historyDays = row.historyDays};
    if (const int series = position / DEFAULT_WARE_COUNT; series > 0) {
        ware.id += Format("%.3d", series);
        ware.name += Format("%d号", series);
        ware.price += ware.tick * (series % 41 - 20);
    }
    return ware;
}

} // namespace

std::vector<SeedBlock> SeedBlocks()
{
    return {
        {.id = "02", .name = "农林产品", .category = "农副消费"},
        {.id = "01", .name = "名茶名酒", .category = "农副消费", .isDefault = true},
        {.id = "03", .name = "工业原料", .category = "大宗原料", .depth = 3},
    };
}

std::vector<SeedWare> SeedWares(int count)
{
    std::vector<SeedWare> wares;
    wares.reserve(count);
    for (int position = 0; position < count; ++position)
        wares.push_back(MakeWare(position));
    if (!wares.empty()) {
        wares.front().exRights = {{.daysAgo = 150, .shares = 3, .price = 60},
                                  {.daysAgo = 30, .shares = 2, .dividend = 15}};
    }
    return wares;
}

} // namespace exchange
