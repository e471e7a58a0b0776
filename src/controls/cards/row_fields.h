#pragma once

#include <QHash>
#include <QString>

inline constexpr QChar ROW_SEPARATOR = u'\x01';

/// A row text of NAME=value entries between `ROW_SEPARATOR`s, parsed once.
class RowFields {
public:
    RowFields() = default;
    explicit RowFields(const QString& text);

    /// The first entry of that name, without regard to case; empty when there is none.
    QString GetFieldValue(const QString& field) const;

private:
    QHash<QString, QString> values_;
};
