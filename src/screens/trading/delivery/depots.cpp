/*
 * Reads areas and depots from the resource tables and decodes the depot that the map page answers
 * with. Most depot lookups go by the ware's kind: a depot row holds a comma list of kinds, in
 * which HoldsKindOf looks for that of the ware. LoadDepotLeaves builds on the tree from LoadAreas,
 * since it hangs each depot under an area found there.
 */
#include "screens/trading/delivery/depots.h"

#include "core/session/session.h"
#include "core/session/table_reading.h"
#include "core/session/wares.h"
#include "core/text/delimited_text.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <QStringDecoder>

namespace {

/// The area "不限". It counts as known, although the tree has no such level.
constexpr char ANY_AREA[] = "none";

bool HoldsKindOf(const QString& kinds, const QString& wareId)
{
    return IsInCommaText(GetWareField(wareId, "WAREKINDID"), kinds);
}

std::vector<Depot> ListDepots(const QString& table, const std::function<bool(const FieldList&)>& wanted)
{
    std::vector<Depot> depots;
    ReadResourceRows(table, {}, [&](const FieldList& row) {
        if (wanted(row))
            depots.push_back({row.Text("DEPOTID"), row.Text("DEPOTNAME")});
    });
    return depots;
}

// Works on bytes, because one escape may be just a part of a character. A plus becomes a blank,
// and an incomplete escape is kept as it stands: "%41+b%4" gives "A b%4".
QByteArray UrlDecoded(const QByteArray& text)
{
    QByteArray decoded;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Near the end of the text this yields fewer than two bytes, which the size check below
        // catches.
        const QByteArray digits = text.mid(at + 1, 2);
        if (text[at] == '%' && digits.size() == 2 && std::ranges::all_of(digits, [](uchar c) { return isxdigit(c); })) {
            decoded += QByteArray::fromHex(digits);
            at += digits.size();
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

QString FromUtf8OrCodePage(const QByteArray& bytes)
{
    // Stateless makes the decoder report a sequence cut off at the end as an error, instead of
    // waiting for more input. Such bytes are then read in the code page too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? FromCodePage(bytes) : text;
}

} // namespace

TNodeItems LoadAreas(AreaFilter filter)
{
    TNodeItems areas;
    ReadResourceRows("TB_WH_AREALIST", {}, [&](const FieldList& row) {
        if (filter == AreaFilter::WithFullName && row.Text("FULLNAME").isEmpty())
            return;
        // A level that isn't a number becomes -1, so the area is kept.
        areas.AddItem({.ParentKey = row.Text("SUPAREAID"),
                       .Key = row.Text("AREAID"),
                       .Level = ParseInt(row.Text("LEVEL")).value_or(-1),
                       .FullName = row.Text("FULLNAME"),
                       .Caption = row.Text("AREANAME")});
    });
    return areas;
}

TNodeItems LoadDepotLeaves(const TNodeItems& areas, const QString& wareId)
{
    TNodeItems depots;
    ReadResourceRows("TB_CD_DEPOT", {}, [&](const FieldList& row) {
        if (!HoldsKindOf(row.Text("WAREKINDID"), wareId))
            return;
        // Goes from the narrowest area to the widest and stops at the first known one: with an
        // unknown county and a known city, the depot becomes a leaf of the city. A depot without a
        // known area is left out.
        for (const char* field : {"COUNTY", "CITY", "PROVINCE"}) {
            if (const QString area = row.Text(field); area == ANY_AREA || areas.FindByKey(area)) {
                return depots.AddItem({.ParentKey = area,
                                       .Key = row.Text("ATTRID"),
                                       .Extra = row.Text("PINYIN"),
                                       .Caption = row.Text("ATTRNAME")});
            }
        }
    });
    return depots;
}

// A missing table or an unknown depot gives false.
bool DepotTakesWare(const QString& depotId, const QString& wareId)
{
    const DataSet* depots = FindDataSet("TB_CD_DEPOT");
    const auto depot = depots ? depots->Find("ATTRID", depotId, Qt::CaseInsensitive) : std::nullopt;
    return depot && HoldsKindOf(depot->Text("WAREKINDID"), wareId);
}

std::vector<Depot> DepotsOfWare(const QString& wareId)
{
    return ListDepots("VQDEPOTINFO", [&](const FieldList& row) { return SameText(row.Text("WAREID"), wareId); });
}

std::vector<Depot> DepotsOfWareKind(const QString& wareId)
{
    return ListDepots("DEPOTINFO", [&](const FieldList& row) { return HoldsKindOf(row.Text("WAREKINDID"), wareId); });
}

Depot ParseDepotAnswer(const QString& answer)
{
    // Split before decoding, so that an escaped @ within the name doesn't end it.
    const FieldList items = FieldList::Parse(answer, u'@');
    // Both passes run on bytes, and only their result is turned into text. "%252B" becomes "%2B"
    // and then a plus; a single pass would leave the escape in the name.
    QString name = FromUtf8OrCodePage(UrlDecoded(UrlDecoded(items.Text("DEPOTNAME").toUtf8())));
    // The name goes into the settings file and into row texts, where these would start new lines and fields.
    name.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    return {items.Text("ID"), name};
}
