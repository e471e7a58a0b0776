#include "fundrail/signing/server_query.h"

#include "fundrail/link/requests.h"
#include "fundrail/signing/data_packet.h"
#include "platform/error.h"

#include <algorithm>

namespace fundrail {

std::optional<QString> SqlLiteral(const QString& value)
{
    if (std::ranges::any_of(value, [](QChar c) { return c == u'\\' || c.category() == QChar::Other_Control; }))
        return std::nullopt;
    return "'" + QString(value).replace("'", "''") + "'";
}

QueryResult QueryServer(const QString& sql, const QString& bankId)
{
    TGetSqlDataSet query;
    query.bankId = bankId;
    if (!query.Execute({{"AccDB", "Bank"}, {"SqlStr", sql}}))
        return {.failure = query.ReturnCode().isEmpty() ? query.Message() : query.ReturnCode() + query.ReturnText()};

    QueryResult result;
    Guarded([&] { result.rows = ParseDataPacket(query.Result()); },
            [&](const QString& reason) { result.failure = reason; });
    return result;
}

QueryResult QueryServerFor(const QString& pattern, const QStringList& values, const QString& bankId)
{
    QStringList literals;
    for (const QString& value : values) {
        const auto literal = SqlLiteral(value);
        if (!literal)
            return {.failure = "查询条件中含有不能发送的字符"};
        literals += *literal;
    }
    return QueryServer(pattern.arg(literals.join(", ")), bankId);
}

} // namespace fundrail
