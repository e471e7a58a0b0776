/*
 * Turns replies into frames and received bytes into requests. TakeRequest checks the prefix,
 * unscrambles one complete frame from the buffer and has ParseRequest cut it into fields. In the
 * other direction Payloads splits a reply into bodies with a header each, and Frame puts the
 * prefix before a payload.
 */
#include "sandbox/bank/wire.h"

#include "platform/code_page.h"
#include "platform/error.h"

namespace bank {

namespace {

// Four characters of payload size, a '2' and the frame type.
constexpr int PREFIX_SIZE = 6;
constexpr int HEADER_SIZE = 100;
constexpr char SEPARATOR = 8;

/// Far below what a frame can hold, so that replies of several frames are common.
constexpr int FULL_BODY_SIZE = 1500;

// XOR undoes itself, so the same function scrambles and unscrambles. The key must not be empty,
// since its size is a divisor. It is read from its second byte on, with a step of 0 to 6 added:
// the key "AB" gives 66 + 0, 65 + 1, 66 + 2 for the first three bytes.
QByteArray Cipher(const QByteArray& text, const QByteArray& key)
{
    QByteArray result;
    int step = 0;
    qsizetype keyIndex = 0;
    for (const char byte : text) {
        keyIndex = (keyIndex + 1) % key.size();
        result += static_cast<char>(static_cast<uchar>(byte) ^ (static_cast<uchar>(key[keyIndex]) + step) % 256);
        step = (step + 1) % 7;
    }
    return result;
}

QByteArray Line(const QStringList& texts)
{
    // The last text gets a separator too. An empty list yields no bytes, whereas a single empty
    // text yields a lone separator.
    return texts.isEmpty() ? QByteArray() : ToCodePage(texts.join(QLatin1Char(SEPARATOR))) + SEPARATOR;
}

QList<QByteArray> RowBodies(const Reply& reply)
{
    QList<QByteArray> bodies{Line(reply.columns)};
    for (const QStringList& row : reply.rows) {
        // Checked before a row is added, so rows are never split and a body may pass the limit: at
        // 1490 bytes it still takes a row of 200, and the next row opens a new body, which repeats
        // the columns.
        if (bodies.last().size() >= FULL_BODY_SIZE)
            bodies += Line(reply.columns);
        bodies.last() += Line(row);
    }
    return bodies;
}

QList<QByteArray> PacketBodies(const QByteArray& packet)
{
    QList<QByteArray> bodies;
    // A packet of 3200 bytes gives pieces of 1500, 1500 and 200. An empty packet still gives one
    // body, so that there is a frame to send.
    for (qsizetype start = 0; start < packet.size() || bodies.isEmpty(); start += FULL_BODY_SIZE)
        bodies += Line({"Data"}) + packet.mid(start, FULL_BODY_SIZE) + SEPARATOR;
    return bodies;
}

Request ParseRequest(const QByteArray& payload)
{
    const QByteArray header = payload.left(HEADER_SIZE);
    const QByteArray body = payload.mid(HEADER_SIZE);
    if (header.size() < HEADER_SIZE || header.mid(7, 2) != "20" || header.mid(41, 5).trimmed().toInt() != body.size())
        throw Error("The header does not describe the request");

    const int count = static_cast<uchar>(header[56]);
    // The body holds all names and then all values, each followed by a separator, so the split
    // leaves one empty entry at the end: two fields make five entries.
    const QStringList entries = FromCodePage(body).split(QLatin1Char(SEPARATOR));
    if (entries.size() != 2 * count + 1)
        throw Error("The body does not have the header's number of fields");

    Request request{header.left(5), header.mid(5, 2).trimmed(), header.mid(48, 3).trimmed(), entries.first(count)};
    // For a repeated name the last value stays, while `names` keeps both entries.
    for (int field = 0; field < count; ++field)
        request.values[entries[field]] = entries[count + field];
    request.header = header;
    return request;
}

} // namespace

QByteArray Frame(FrameType type, const QByteArray& payload, const QByteArray& key)
{
    const bool scrambled = type == FrameType::Scrambled || type == FrameType::ScrambledKey;
    // The size is padded to four digits but not cut, so a payload must stay below 10000 bytes for
    // the prefix to keep its length.
    return QByteArray::number(payload.size()).rightJustified(4, '0') + '2' + static_cast<char>(type)
           + (scrambled ? Cipher(payload, key) : payload);
}

QList<QByteArray> Payloads(const QString& code, const Reply& reply)
{
    const QList<QByteArray> bodies = reply.packet ? PacketBodies(*reply.packet) : RowBodies(reply);
    QList<QByteArray> payloads;
    for (const QByteArray& body : bodies) {
        // The padding fixes the offsets: body size at 41, continuation mark at 46, return code at
        // 51 and column count at 56. The mark starts with 'N' on the last payload and 'Y' on those
        // before it.
        QByteArray header = code.toLatin1().leftJustified(41) + QByteArray::number(body.size()).leftJustified(5);
        header += payloads.size() + 1 == bodies.size() ? "NY   " : "YY   ";
        header += reply.returnCode.toLatin1().leftJustified(5, ' ', true);
        header += static_cast<char>(reply.packet ? 1 : reply.columns.size());
        payloads += header.leftJustified(HEADER_SIZE) + body;
    }
    return payloads;
}

std::optional<Request> TakeRequest(QByteArray& buffer, const QByteArray& key)
{
    if (buffer.size() < PREFIX_SIZE)
        return std::nullopt;
    const int size = buffer.left(4).trimmed().toInt();
    if (size <= 0 || buffer.mid(4, 2) != "21")
        throw Error("The prefix is not that of a scrambled request");
    // The buffer is left as it was until the rest arrives.
    if (buffer.size() < PREFIX_SIZE + size)
        return std::nullopt;

    const QByteArray payload = Cipher(buffer.mid(PREFIX_SIZE, size), key);
    // Removed before parsing, so a request that fails to parse is gone from the buffer too, and
    // bytes of a following request stay for the next call.
    buffer.remove(0, PREFIX_SIZE + size);
    return ParseRequest(payload);
}

} // namespace bank
