/*
 * Registers the last `TDic` built as the provider and answers its lookups from the tables it
 * refers to, which must outlive it.
 */
#include "fundrail/signing/dic.h"

#include "fundrail/signing/dic_check_list.h"

namespace fundrail {

namespace {

const TDic* provider = nullptr;

} // namespace

TDic::TDic(const DictionaryList& tables)
    : tables_(tables)
{
    provider = this;
}

TDic::~TDic()
{
    // An older instance that goes must not take away a newer one.
    if (provider == this)
        provider = nullptr;
}

const TDic* TDic::Provider()
{
    return provider;
}

std::optional<CodeRow> TDic::ShowDicList(QWidget* edit, const QRect& drop, const QString& table,
                                         const QString& current) const
{
    // A copy, so the chosen index still fits if the table is replaced while the list is open.
    const CodeTable rows = tables_.Rows(table);
    if (rows.isEmpty())
        return std::nullopt;
    // An unknown code gives -1, raised to 0 to select the first row.
    const auto chosen = Tfrm_DicCheckList(edit, rows).Choose(drop, std::max(IndexOfCode(rows, current), 0));
    return chosen ? std::optional(rows[*chosen]) : std::nullopt;
}

std::optional<CodeRow> TDic::FindDicCode(const QString& table, const QString& code) const
{
    const CodeTable rows = tables_.Rows(table);
    const int index = IndexOfCode(rows, code);
    return index < 0 ? std::nullopt : std::optional(rows[index]);
}

} // namespace fundrail
