#pragma once

#include "core/text/field_list.h"

/// The names in an answer's first record. Blanks separate them too, except inside double quotes.
QStringList SplitColumnNames(const QString& record);

/// An answer of records and fields, whose first record names the columns. Values are trimmed.
class TAnalyzeFormatString {
public:
    /// True when there are rows; the first becomes current. A blank text changes nothing.
    bool Load(const QString& text);
    void Clear();

    int GetCount() const { return static_cast<int>(rows_.size()); }

    /// From the current row.
    QString GetValue(const QString& name, const QString& fallback = {}) const;

    // One item for each column; empty outside the rows.
    FieldList GetRow(int position) const;
    QString GetRowText(int position) const { return GetRow(position).ToText(); }
    QString GetCurrentText() const { return GetRowText(0); }

    std::vector<FieldList> Rows() const;

private:
    QStringList columns_;
    std::vector<QStringList> rows_;
};
