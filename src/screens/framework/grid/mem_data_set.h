#pragma once

#include "screens/framework/grid/grid_row.h"

#include <QMultiHash>
#include <QObject>

/// The filter text that shows the records whose `field` is `text`: FIELD='text', with quotes doubled.
QString FieldFilter(const QString& field, const QString& text);

/// The records behind a grid. It finds them by key and announces every change.
///
/// A row text is NAME=value items separated by 0x01. An absent name gives an empty value, and a value that does not
/// fit its field becomes 0. Row numbers count all records, whatever the filter hides.
class TMemDataSet : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Replaces the fields, and drops the records and the filter. Raises an `Error` for a blank or repeated name.
    void Open(const std::vector<Field>& fields);

    const DataSet& Records() const { return records_; }
    bool HasField(const QString& name) const { return records_.HasField(name); }

    void SetKeyFields(const QStringList& names);

    /// Between the outermost pair nothing is announced but the final `Reloaded`.
    void BeginLoad() { ++loadDepth_; }
    void EndLoad();
    bool IsLoading() const { return loadDepth_ > 0; }

    void Clear();
    void Append(QStringView rowText);

    /// Replaces the record that has the row's key, or appends one.
    void Merge(QStringView rowText);

    /// Removes the record that has the row's key, if there is one.
    void RemoveByKey(QStringView rowText);

    void SetText(int row, const QString& field, const QString& text);
    void Remove(int row);

    GridRow RowAt(int row) const;

    /// Where that row is now: the record it was copied from or, after a reload, the one with its key.
    std::optional<int> Find(const GridRow& row) const;

    /// A record's serial is its own for good, while its row number changes as earlier records go.
    std::int64_t SerialAt(int row) const { return serials_.at(row); }
    std::optional<int> FindSerial(std::int64_t serial) const;

    /// Hides the records that do not match a `FieldFilter` text. Any other text shows them all and answers false.
    bool SetFilter(const QString& filterText);

signals:
    void Reloaded();
    void RowAppended(int row);
    void RowChanging(int row);
    void RowChanged(int row);
    void RowRemoving(int row);
    void RowRemoved(int row);

private:
    /// Which field an item of a row text belongs to.
    struct ItemName {
        QString name;
        int field = -1;
    };

    std::vector<Value> ParseRow(QStringView rowText);
    int FieldOfItem(std::size_t position, QStringView name);
    void AppendValues(std::vector<Value> values);
    void Change(int row, const std::function<void()>& change);
    void Announce(void (TMemDataSet::*signal)(int), int row);

    void ResolveKeyFields();
    QString KeyOf(const std::function<const Value&(int field)>& valueOf) const;
    QString KeyAt(int row) const;
    std::optional<int> FindKey(const QString& key) const;
    std::optional<int> FindKeyOf(const std::vector<Value>& values) const;

    DataSet records_;
    std::vector<std::int64_t> serials_;
    std::int64_t nextSerial_ = 0;
    int loadDepth_ = 0;

    /// The rows of one answer name their items alike, so each name is looked up once for a whole load.
    std::vector<ItemName> itemNames_;

    QStringList keyNames_;
    std::vector<int> keyFields_;
    /// Built by the first search, since most lists are never searched.
    mutable std::optional<QMultiHash<QString, std::int64_t>> serialsByKey_;
};

/// Holds a data set's announcements back while it lives.
class LoadScope {
public:
    explicit LoadScope(TMemDataSet& dataSet)
        : dataSet_(dataSet)
    {
        dataSet_.BeginLoad();
    }
    ~LoadScope() { dataSet_.EndLoad(); }
    Q_DISABLE_COPY_MOVE(LoadScope)

private:
    TMemDataSet& dataSet_;
};
