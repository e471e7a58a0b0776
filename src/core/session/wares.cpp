#include "core/session/wares.h"

#include "core/dictionary/field_macros.h"
#include "core/session/session.h"
#include "core/session/table_reading.h"
#include "core/settings/self_params.h"

namespace {

constexpr char STYLE_TABLE[] = "TB_VQ_STYLE";

/// Every record in order, and the first of each id in constant time.
template <typename Record>
struct RecordList {
    void Add(const QString& id, Record record)
    {
        if (!positions.contains(UpperCase(id)))
            positions.insert(UpperCase(id), records.size());
        records.push_back(std::move(record));
        longest = std::max(longest, id.size());
    }

    const Record* Find(const QString& id) const
    {
        // An id that no record's can match costs nothing to look for, however long a file made it.
        if (id.size() > longest)
            return nullptr;
        const auto found = positions.constFind(UpperCase(id));
        return found == positions.cend() ? nullptr : &records[*found];
    }

    std::vector<Record> records;
    QHash<QString, std::size_t> positions;
    qsizetype longest = 0; ///< Of the ids.
};

RecordList<TWareKindRcd> kinds;
RecordList<TWareInfoRcd> wares;
RecordList<TWareInfoRcd> financingWares;

void AddWare(RecordList<TWareInfoRcd>& list, const FieldList& row, const TWareKindRcd* kind)
{
    list.Add(row.Text("WAREID"), {row.Text("WAREID"), row.Text("WARENAME"), kind, row});
}

QString TemplateValue(const QString& name, const FieldList& context)
{
    if (SameText(name, u"WARENAME"))
        return GetWareField(context.Text("WAREID"), "WARENAME");
    if (SameText(name, u"ISSELF") && context.Has("FIRMID"))
        return context.Text("FIRMID") == GetParams().User.FirmID ? "Y" : "N";
    return GetLoginVariable(name).value_or(QString());
}

} // namespace

void LoadWareLists()
{
    FreeWareLists();
    ReadResourceRows("TB_WH_WAREKIND", {"WAREKINDID"}, [](const FieldList& row) {
        const QString id = row.Text("WAREKINDID");
        kinds.Add(id, {id, row.Text("WAREKINDNAME"), row.Text("UNITID"), row.Text("UNITNAME"), row.Text("PGID")});
    });
    ReadResourceRows("TB_VQ_WARE", {"WAREID", "WARENAME"},
                     [](const FieldList& row) { AddWare(wares, row, FindWareKind(row.Text("WAREKINDID"))); });
    ReadResourceRows("TB_RZRH_WARE", {"WAREID", "WARENAME"},
                     [](const FieldList& row) { AddWare(financingWares, row, nullptr); });
}

void FreeWareLists()
{
    financingWares = {};
    wares = {};
    kinds = {};
}

const std::vector<TWareKindRcd>& GetWareKindList()
{
    return kinds.records;
}

const std::vector<TWareInfoRcd>& GetWareList()
{
    return wares.records;
}

const std::vector<TWareInfoRcd>& GetFinancingWareList()
{
    return financingWares.records;
}

const TWareKindRcd* FindWareKind(const QString& kindId)
{
    return kinds.Find(kindId);
}

const TWareInfoRcd* FindWare(const QString& wareId)
{
    return wares.Find(wareId);
}

const TWareInfoRcd* FindFinancingWare(const QString& wareId)
{
    return financingWares.Find(wareId);
}

QString GetWareField(const QString& wareId, const QString& column)
{
    const TWareInfoRcd* ware = FindWare(wareId);
    return ware ? ware->Row.Text(column) : QString();
}

QString GetWareUnit(const QString& wareId)
{
    return GetWareField(wareId, "UNITNAME");
}

QString GetReqWareField(const QString& reqWareId, const QString& column)
{
    std::optional<QString> value;
    ReadResourceRows("TB_FS_REQWARE", {"REQWAREID"}, [&](const FieldList& row) {
        if (!value && SameText(row.Text("REQWAREID"), reqWareId))
            value = row.Text(column);
    });
    return value.value_or(QString());
}

QString GetStyleName(const QString& styleId)
{
    const DataSet* styles = FindDataSet(STYLE_TABLE);
    const std::optional<Record> style = styles ? styles->Find("STYLEID", styleId, Qt::CaseInsensitive) : std::nullopt;
    return style ? Trim(style->Text("STYLENAME")) : styleId;
}

void ClearStyleNums()
{
    DataSet* styles = FindDataSet(STYLE_TABLE);
    if (!styles || !styles->HasField("NUM2"))
        return;
    for (int row = 0; row < styles->RowCount(); ++row)
        styles->SetText(row, styles->IndexOf("NUM2"), "0");
}

QString GetDecimalFormat(const QString& digits, const QString& zeros)
{
    return "0." + zeros.left(std::max(ParseInt(digits).value_or(GetSelfParams().Config.DefaultDecimalDigits), 0));
}

FieldList ExpandTemplateVars(const QString& names, const FieldList& context)
{
    FieldList values;
    for (const QString& name : SplitQuotedList(names)) {
        if (const QString value = context.Has(name) ? QString() : TemplateValue(name, context); !IsBlank(value))
            values.Add(name, value);
    }
    return values;
}
