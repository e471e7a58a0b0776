#pragma once

#include "core/requests/data_base.h"
#include "core/requests/keyed_table.h"
#include "core/text/field_list.h"

/// The rows of a table answer, each with the item KEY first. Without key columns the keys are "0", "1", ...
KeyedTable<FieldList> ParseTableAnswer(const QString& text, const QStringList& keyColumns = {});

/// A query of the trading server whose answer is a table.
///
///     TQueryStringDataGeneral query;
///     if (query.Query("PL_VQ_TradeTime"))
///         for (const FieldList& row : query.Rows())
///             names << row.Text("SECTNAME");
class TQueryStringDataGeneral : public TTradeDataBase {
public:
    TQueryStringDataGeneral();

    /// Column names separated by commas. Of two rows with one key, the later is kept.
    void SetKeyFields(const QString& commaText);

    /// Waits for the answer. A failure is shown as a notice and leaves no rows. `extra` follows the protocol's fields.
    RequestResult Query(const QString& protocol, const FieldList& body = {}, const FieldList& extra = {});

    /// `parameters` is a text from `BuildRequestText` or `ToRequestText`; a blank one means `GetUserHeader`.
    RequestResult Execute(std::uint16_t command, const QString& parameters = {}, const FieldList& extra = {});

    /// TRADERID and TRADPWD.
    static FieldList GetUserHeader();

    const std::vector<FieldList>& Rows() const { return rows_.Rows(); }
    int GetCount() const { return rows_.Count(); }
    bool Exists(const QString& key) const { return GetRow(key) != nullptr; }

    // None, or empty, when there is no such row.
    const FieldList* GetRow(const QString& key) const { return rows_.Find(key); }
    const FieldList* GetRowByIndex(int position) const { return rows_.At(position); }
    QString GetRowText(const QString& key) const;
    QString GetRowTextByIndex(int position) const;

private:
    QStringList keyColumns_;
    KeyedTable<FieldList> rows_;
};
