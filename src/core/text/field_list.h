#pragma once

#include "platform/currency.h"

#include <QString>
#include <QStringList>

#include <concepts>
#include <initializer_list>
#include <vector>

inline constexpr QChar FIELD_SEPARATOR = u'\x01';
inline constexpr QChar RECORD_SEPARATOR = u'\x06';

/// A field's value as text. It takes no floating point number, so none reaches a server by accident.
struct FieldValue {
    FieldValue(QString value)
        : text(std::move(value))
    {
    }
    FieldValue(const char* value)
        : text(QString::fromUtf8(value))
    {
    }
    FieldValue(std::integral auto value)
        : text(QString::number(value))
    {
    }
    FieldValue(Currency value)
        : text(value.ToString())
    {
    }
    FieldValue(bool) = delete;
    FieldValue(char) = delete;

    QString text;
};

/// An item without a name is a bare value.
struct FieldItem {
    FieldItem(QString itemName, FieldValue itemValue)
        : name(std::move(itemName))
        , value(std::move(itemValue.text))
    {
    }

    QString ToText() const; ///< NAME=value
    bool operator==(const FieldItem&) const = default;

    QString name;
    QString value;
};

/// Named values in order: the body of a request, or a row of an answer.
///
///     request.Execute("PL_XJ_DownOrder", {{"WAREID", ware}, {"PRICE", price}, {"NUM", 100}});
///     const Currency price = row.Curr("PRICE");
///
/// Names are matched without regard to case, and the first item of a name is the one that is read.
class FieldList {
public:
    FieldList() = default;
    FieldList(std::initializer_list<FieldItem> items);
    explicit FieldList(std::vector<FieldItem> items);

    /// Splits a text of NAME=value items. Never build a request from typed values this way.
    static FieldList Parse(const QString& text, QChar separator = FIELD_SEPARATOR);

    FieldList& Add(const QString& name, FieldValue value);
    FieldList& Add(const FieldList& others);
    FieldList& Set(const QString& name, FieldValue value); ///< In place, or else at the end.
    void Remove(const QString& name);

    const QString* Find(const QString& name) const; ///< The value as it is, or none.
    bool Has(const QString& name) const { return Find(name) != nullptr; }

    // Trimmed. What is absent, or is no number, reads as empty or 0.
    QString Text(const QString& name) const;
    int Int(const QString& name) const;
    std::int64_t Int64(const QString& name) const;
    Currency Curr(const QString& name) const;
    double Float(const QString& name) const;

    bool IsEmpty() const { return items_.empty(); }
    int Count() const { return static_cast<int>(items_.size()); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    QStringList ToLines() const;

    /// Every item followed by `FIELD_SEPARATOR`, for another window.
    QString ToText() const;

    /// The same for a server, after `CheckSeparators`.
    QString ToRequestText() const;

    /// Raises an `Error` when a separator in a name or a value would add fields to a request.
    void CheckSeparators() const;

    bool operator==(const FieldList&) const = default;

private:
    std::vector<FieldItem> items_;
};
