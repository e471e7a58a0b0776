#include "fundrail/signing/repository_manager.h"

#include "fundrail/base/none_form.h"
#include "fundrail/signing/server_query.h"
#include "platform/text.h"

namespace fundrail {

namespace {

constexpr char PRODUCT_ID[] = "BK";
constexpr int WITH_PICTURES = 2; ///< A value of RType.

QString FirstBlobField(const RepositoryItem& item)
{
    for (const ListColumn& column : item.columns) {
        const int field = item.rows.IndexOf(column.field);
        if (field >= 0 && item.rows.Fields()[field].type == FieldType::Blob)
            return column.field;
    }
    return {};
}

} // namespace

std::optional<RepositoryItem> MakeRepositoryItem(const Record& definition, DataSet rows)
{
    const QStringList fields = definition.Text("ListFieldNames").split(u';', Qt::SkipEmptyParts);
    const QStringList captions = definition.Text("ListFieldCN").split(u';');
    const QStringList widths = definition.Text("ListFieldWidth").split(u';');

    RepositoryItem item{.rows = std::move(rows),
                        .keyField = Trim(definition.Text("KeyFieldNames")),
                        .searchField = Trim(fields.value(definition["ListFieldIndex"].AsInteger())),
                        .displayField = Trim(fields.value(definition["DisplayFieldIndex"].AsInteger())),
                        .width = static_cast<int>(definition["Width"].AsInteger()),
                        .sizeable = definition["Sizeable"].AsInteger() == 1,
                        .showHeader = definition["ShowHeader"].AsInteger() == 1};
    for (int column = 0; column < fields.size(); ++column) {
        const QString width = Trim(widths.value(column));
        if (!width.isEmpty() && !ParseInt(width))
            return std::nullopt;
        item.columns.push_back({Trim(fields[column]), captions.value(column), ParseInt(width)});
    }
    if (definition["RType"].AsInteger() == WITH_PICTURES)
        item.pictureField = FirstBlobField(item);
    return item;
}

TRepositoryManager::TRepositoryManager(TfrmNoneForm& form)
    : form_(form)
{
    if (const auto definitions = QueryServerFor(queries::REPOSITORY, {PRODUCT_ID}).rows)
        definitions_ = *definitions;
    else
        form_.ShowMsg("取sysRepositoryManager数据失败!");
}

std::shared_ptr<const RepositoryItem> TRepositoryManager::GetRepositoryItem(const QString& name, const QString& field,
                                                                            const QString& value)
{
    std::shared_ptr<RepositoryItem>& item = items_[UpperCase(name)];
    if (!item)
        item = LoadItem(name);
    if (item)
        item->rows.SetFilter([=](const Record& row) { return field.isEmpty() || Trim(row.Text(field)) == value; });
    return item;
}

std::shared_ptr<RepositoryItem> TRepositoryManager::LoadItem(const QString& name)
{
    const auto definition = definitions_.Find("CodeID", name, Qt::CaseInsensitive);
    if (!definition)
        return nullptr;
    const auto rows = QueryServer(definition->Text("sqlString")).rows;
    if (!rows)
        form_.ShowMsg("GetTempData取数据失败!");
    const auto item = MakeRepositoryItem(*definition, rows.value_or(DataSet()));
    return item ? std::make_shared<RepositoryItem>(*item) : nullptr;
}

} // namespace fundrail
