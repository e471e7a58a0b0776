/*
 * Builds a Specification either from counts stored in the table of styles or from a page's answer.
 * Both paths write the same marked text through StyleItem.
 */
#include "screens/trading/delivery/specification.h"

#include "core/session/wares.h"
#include "platform/format.h"
#include "platform/text.h"

namespace {

constexpr QChar COUNT_MARK = u'\x02';
constexpr QChar END_MARK = u'\x03';

QString StyleItem(const QString& styleId, const QString& count)
{
    return styleId + COUNT_MARK + count + END_MARK;
}

} // namespace

std::vector<Record> StylesOfWare(const DataSet& styles, const QString& wareId)
{
    std::vector<Record> records = styles.Records();
    // Works on a local vector, so the table keeps its rows for other wares.
    std::erase_if(records, [&](const Record& style) { return !SameText(Trim(style.Text("WAREID")), wareId); });
    return records;
}

Specification CountedSpecification(const DataSet& styles, const QString& wareId)
{
    Specification chosen;
    for (const Record& style : StylesOfWare(styles, wareId)) {
        const std::int64_t count = style["NUM2"].AsInteger();
        if (count <= 0)
            continue;
        chosen.valueText += StyleItem(Trim(style.Text("STYLEID")), QString::number(count));
        chosen.displayText += Format("%s(%d)  ", Trim(style.Text("STYLENAME")), count);
        // The factor turns packages into units: 3 packages with a NUM of 10 add 30.
        chosen.quantity += Currency(count) * style["NUM"].AsInteger();
    }
    // Takes off the last 0x03 but not the inner ones: style A twice and B once leave A, 0x02, 2,
    // 0x03, B, 0x02, 1.
    chosen.valueText = Trim(chosen.valueText);
    return chosen;
}

Specification ParseSpecificationAnswer(const QString& answer)
{
    const FieldList items = FieldList::Parse(answer, u'&');
    const QString styleId = items.Text("SPEC");
    const QString count = items.Text("NUM");
    return {Trim(StyleItem(styleId, count)), Format("%s(%s)", GetStyleName(styleId), count), items.Curr("NUM")};
}
