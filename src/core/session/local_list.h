#pragma once

#include "core/requests/keyed_table.h"
#include "core/text/field_list.h"

/// A list of rows in a file, one line for each with every value followed by "|". Each change rewrites the file, and
/// raises an `Error` when that fails; the change then holds in memory and the file stays as it was.
class TMemQueryDataBase {
public:
    /// Both are names separated by "|".
    TMemQueryDataBase(const QString& columns, const QString& keyColumns);

    /// Forgets the rows and takes those of the file, to which changes then go. It skips damaged lines and never writes.
    void LoadFromFile(const QString& fileName);
    const QString& FileName() const { return fileName_; }
    void Save() const;

    /// The values by column name; a row of the same key is replaced. A "|" or a line break becomes a blank.
    void AddRow(const FieldList& row);
    void AddRows(const std::vector<FieldList>& rows); ///< With one write.
    void SetValue(const QString& key, const QString& column, const FieldValue& value);
    void Delete(const QString& key);
    void Clear();

    /// The time as yyyymmddhhmmss and a running number.
    QString NewKey();

    int GetCount() const { return rows_.Count(); }
    int GetFieldCount() const { return static_cast<int>(columns_.size()); }
    QString GetFieldName(int position) const { return columns_.value(position); }
    int IndexOfField(const QString& name) const;
    bool Exists(const QString& key) const { return rows_.Find(key) != nullptr; }

    // Trimmed; empty when there is no such row or column.
    QString GetValue(const QString& key, const QString& column) const;
    QString GetValueByIndex(int position, const QString& column) const;
    FieldList GetRow(const QString& key) const;
    std::vector<FieldList> Rows() const;

private:
    void Store(const QStringList& values);
    FieldList Named(const QStringList* values) const;

    QStringList columns_;
    QStringList keyColumns_;
    KeyedTable<QStringList> rows_;
    QString fileName_;
    int counter_ = 0;
};

/// Today's parked orders, by WATERID: CHECK, WATERID, WAREID, WARENAME, BUYORSAL, PRICE, NUM, STATUS, TIME, Memo.
class TMemPrepData : public TMemQueryDataBase {
public:
    TMemPrepData();
};

/// Today's transfers to send, by WATERID: CHECK, WATERID, WAREID, WARENAME, BFIRMID, PRICE, NUM, STATUS, FDATE, TIME,
/// MEMO.
class TMemGHSendData : public TMemQueryDataBase {
public:
    TMemGHSendData();
};
