#pragma once

#include "platform/currency.h"
#include "platform/error.h"

#include <QHash>
#include <QStringList>

namespace exchange {

inline constexpr char16_t FIELD_SEPARATOR = 0x01;
inline constexpr char16_t RECORD_SEPARATOR = 0x06;

/// Raised by whoever turns a request down. Its text reaches the client as the reason.
class Refusal : public Error {
public:
    using Error::Error;
};

/// Raised after a business function has been carried out, when its answer is to be lost on the way to the client.
class AnswerLost : public Error {
public:
    AnswerLost(const QString& reason, bool late)
        : Error(reason)
        , late_(late)
    {
    }
    bool Late() const { return late_; } ///< It came after the client stopped waiting, rather than not at all.

private:
    bool late_;
};

/// The NAME=value items of a request, read by name without regard to case. The first item of a name counts.
class Fields {
public:
    Fields() = default;
    explicit Fields(const QStringList& items);

    /// From a text whose items are separated by 0x01. Empty items are skipped.
    static Fields Parse(const QString& text);

    bool Has(const QString& name) const;
    QString Text(const QString& name) const; ///< Trimmed; empty when absent.

    // These refuse a field that is missing or has another form.
    QString Required(const QString& name) const;
    Currency Amount(const QString& name) const;
    std::int64_t Integer(const QString& name) const;

private:
    QHash<QString, QString> values_;
};

} // namespace exchange
