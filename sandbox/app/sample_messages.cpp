#include "sandbox/app/sample_messages.h"

#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"

#include <span>

namespace {

struct Sample {
    const char* level;
    int daysAgo;
    const char* time;
    const char* text;
};

constexpr Sample NOTICES[] = {
    {"lgInfo", 1, "16:30:00", "当日结算已完成，请核对资金与持仓。"},
    {"lgInfo", 0, "08:30:00", "欢迎使用模拟交易环境，本环境中的行情、资金和成交均为模拟数据。"},
    {"lgInfo", 0, "08:45:00", "各交易商：提货前请先在收货地址中登记有效的联系人和电话。"},
    {"lgError", 0, "08:50:00", "风险提示：近期部分商品价格波动较大，请理性交易，注意控制风险。"},
};

constexpr Sample SYSTEM_MESSAGES[] = {
    {"lgDebug", 0, "08:55:00", "基础数据已更新。"},
    {"lgInfo", 0, "09:00:00", "交易系统已开市。"},
};

void WriteSamples(const QString& file, std::span<const Sample> samples)
{
    QString lines;
    for (const Sample& sample : samples) {
        const QString stamp = Today().addDays(-sample.daysAgo).toString(Qt::ISODate) + u' ' + sample.time;
        lines += QStringList{sample.level, stamp, sample.text}.join(u'\x01') + "\r\n";
    }
    if (QString error; !WriteTextFile(file, lines, &error))
        throw Error(error);
}

} // namespace

void WriteSampleMessages(const QString& programFolder, const QString& traderId)
{
    const QString folder = programFolder + "Messages/" + traderId;
    WriteSamples(folder + "/Notice.log", NOTICES);
    WriteSamples(folder + "/System.log", SYSTEM_MESSAGES);
}
