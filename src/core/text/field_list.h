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
    /// Gives each item as a copy.
    struct Iterator {
        FieldItem operator*() const { return list->At(index); }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;

        const FieldList* list;
        int index;
    };

    FieldList() = default;
    FieldList(std::initializer_list<FieldItem> items);

    /// Names the values of a record, which `FIELD_SEPARATOR` ends. A name without a value gets an empty one, and a
    /// value without a name stays bare.
    static FieldList FromRecord(const QStringList& names, QString record);

    /// Splits a text of NAME=value items. Never build a request from typed values this way.
    static FieldList Parse(const QString& text, QChar separator = FIELD_SEPARATOR);

    FieldList& Add(const QString& name, const FieldValue& value);
    FieldList& Add(const FieldList& others);
    FieldList& Set(const QString& name, const FieldValue& value); ///< In place, or else at the end.
    void Remove(const QString& name);

    bool Has(const QString& name) const { return IndexOf(name) >= 0; }

    // Trimmed. What is absent, or is no number, reads as empty or 0.
    QString Text(const QString& name) const;
    int Int(const QString& name) const;
    std::int64_t Int64(const QString& name) const;
    Currency Curr(const QString& name) const;
    double Float(const QString& name) const;

    bool IsEmpty() const { return names_.isEmpty(); }
    int Count() const { return static_cast<int>(names_.size()); }
    FieldItem At(int index) const; ///< Untrimmed.
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count()}; }

    QStringList ToLines() const;

    /// Every item followed by `FIELD_SEPARATOR`, for another window.
    QString ToText() const;

    /// The same for a server, after `CheckSeparators`.
    QString ToRequestText() const;

    /// Raises an `Error` when a separator in a name or a value would add fields to a request.
    void CheckSeparators() const;

    bool operator==(const FieldList&) const = default;

private:
    int IndexOf(const QString& name) const;
    QStringView ValueAt(int index) const;
    QStringView TrimmedValue(const QString& name) const;

    // The rows of a table share their names and keep their values in one text, as they came.
    QStringList names_;
    QString values_;        ///< Each followed by `FIELD_SEPARATOR`.
    std::vector<int> ends_; ///< Where those separators are.
};
