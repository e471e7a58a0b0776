#pragma once

// The server's side of the bank-transfer protocol. It shares no code with the library, so that neither hides a mistake
// of the other.

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <optional>

namespace bank {

struct Request {
    QString operator[](const QString& name) const { return values.value(name); }

    QString code;
    QString subCode;
    QString bankId;
    QStringList names;
    QHash<QString, QString> values;
    QByteArray header;
};

struct Reply {
    QStringList columns;
    QList<QStringList> rows;
    std::optional<QByteArray> packet; ///< In place of rows, for the query that is answered with bytes.
    QString returnCode = "00000";
};

/// Thrown by a function that the bank will not carry out.
struct Refusal {
    Reply ToReply() const { return {{"ReturnCode", "ReturnText"}, {{code, text}}, std::nullopt, code}; }

    QString code;
    QString text;
};

enum class FrameType : char { Plain = '0', Scrambled = '1', PlainKey = '2', ScrambledKey = '3' };

/// Prefix and payload. `key` is needed for the scrambled types.
QByteArray Frame(FrameType type, const QByteArray& payload, const QByteArray& key = {});

/// Header and body of each frame that the reply takes.
QList<QByteArray> Payloads(const QString& code, const Reply& reply);

/// Takes the first request out of `buffer` once all of it is there. Raises an `Error` for what is no request.
std::optional<Request> TakeRequest(QByteArray& buffer, const QByteArray& key);

} // namespace bank
