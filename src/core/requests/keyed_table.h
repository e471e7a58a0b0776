#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

/// Rows found by key in constant time, in the order in which their keys first came.
template <typename Row>
class KeyedTable {
public:
    int Count() const { return static_cast<int>(rows_.size()); }
    const std::vector<Row>& Rows() const { return rows_; }

    // None when there is no such row.
    const Row* At(int position) const { return position >= 0 && position < Count() ? &rows_[position] : nullptr; }
    const Row* Find(const QString& key) const { return At(positions_.value(key, -1)); }

    void Reserve(qsizetype count)
    {
        rows_.reserve(count);
        positions_.reserve(count);
    }

    /// A row of the same key is replaced in its place.
    void Put(const QString& key, Row row)
    {
        if (const auto found = positions_.constFind(key); found != positions_.cend()) {
            rows_[*found] = std::move(row);
            return;
        }
        positions_.insert(key, Count());
        rows_.push_back(std::move(row));
    }

    void Remove(const QString& key)
    {
        if (!positions_.contains(key))
            return;
        const int removed = positions_.take(key);
        rows_.erase(rows_.begin() + removed);
        for (int& position : positions_)
            position -= position > removed ? 1 : 0;
    }

    void Clear()
    {
        rows_.clear();
        positions_.clear();
    }

private:
    std::vector<Row> rows_;
    QHash<QString, int> positions_;
};
