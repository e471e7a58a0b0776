#include "fundrail/link/frame.h"

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/format.h"

#include <algorithm>

namespace fundrail {

namespace {

struct HeaderField {
    int offset;
    int width;
};

constexpr HeaderField FUNCTION_CODE{0, 5};
constexpr HeaderField SUB_CODE{5, 2};
constexpr HeaderField VERSION{7, 2};
constexpr HeaderField MAC_ADDRESS{9, 12};
constexpr HeaderField BODY_LENGTH{41, 5};
constexpr HeaderField LAST_FRAME{46, 1};
constexpr HeaderField SCRAMBLED{47, 1};
constexpr HeaderField BANK_ID{48, 3};
constexpr HeaderField RETURN_CODE{51, 5};
constexpr HeaderField COLUMN_COUNT{56, 1};
constexpr HeaderField ROW_COUNT{57, 4};
constexpr HeaderField CLIENT_MARK{75, 1};

constexpr int LENGTH_DIGITS = 4;
constexpr int MAX_PAYLOAD_LENGTH = 9999;
constexpr int FRAME_TYPE_AT = 5;

void PutField(QByteArray& header, HeaderField field, const QString& text)
{
    std::ranges::copy(ToCodePage(LeftBytes(text, field.width)), header.begin() + field.offset);
}

QByteArray GetField(const QByteArray& header, HeaderField field)
{
    return header.mid(field.offset, field.width);
}

/// Digits, which blanks may precede but not follow.
int ParseLength(QByteArrayView text)
{
    const QByteArrayView digits(std::ranges::find_if(text, [](char c) { return c != ' '; }), text.end());
    if (digits.isEmpty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        throw Error("应答的长度不是有效的数字");
    return digits.toByteArray().toInt();
}

} // namespace

QByteArray Scramble(QByteArray bytes, QByteArrayView key)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ (i % 7 + key[(i + 1) % key.size()]));
    return bytes;
}

QByteArray BuildBody(const QStringList& names, const QStringList& values)
{
    QByteArray body;
    for (const QString& text : names + values) {
        if (text.contains(QLatin1Char(FIELD_END)))
            throw Error("请求中含有不能发送的字符");
        body += ToCodePage(text) + FIELD_END;
    }
    return body;
}

QByteArray BuildHeader(const RequestHeader& header)
{
    QByteArray bytes(HEADER_LENGTH, ' ');
    PutField(bytes, FUNCTION_CODE, header.functionCode);
    PutField(bytes, SUB_CODE, header.subCode);
    PutField(bytes, VERSION, "20");
    PutField(bytes, MAC_ADDRESS, header.macAddress);
    PutField(bytes, BODY_LENGTH, QString::number(header.bodyLength));
    PutField(bytes, LAST_FRAME, "N");
    PutField(bytes, SCRAMBLED, "Y");
    PutField(bytes, BANK_ID, header.bankId);
    PutField(bytes, ROW_COUNT, "1");
    PutField(bytes, CLIENT_MARK, "2");
    bytes[COLUMN_COUNT.offset] = static_cast<char>(header.fieldCount);
    return bytes;
}

QByteArray BuildPrefix(qsizetype payloadLength)
{
    if (payloadLength > MAX_PAYLOAD_LENGTH)
        throw Error(Format("请求过长(%d字节)", payloadLength));
    // The protocol's generation, and the type of a scrambled frame.
    return QByteArray::number(payloadLength).leftJustified(LENGTH_DIGITS) + "21";
}

FramePrefix FramePrefix::Parse(QByteArrayView bytes)
{
    const char type = bytes[FRAME_TYPE_AT];
    return {.payloadLength = ParseLength(bytes.first(LENGTH_DIGITS)),
            .scrambled = type == '1' || type == '3',
            .carriesKey = type == '2' || type == '3'};
}

ReplyFrame ReplyFrame::From(const QByteArray& payload, QByteArray previousHeader)
{
    std::ranges::copy(payload.left(HEADER_LENGTH), previousHeader.begin());
    return {previousHeader, payload.mid(HEADER_LENGTH)};
}

QByteArray ReplyFrame::FunctionCode() const
{
    return GetField(header, FUNCTION_CODE);
}

QByteArray ReplyFrame::ReturnCode() const
{
    return GetField(header, RETURN_CODE);
}

bool ReplyFrame::Succeeded() const
{
    return ReturnCode() == RETURN_CODE_OK;
}

bool ReplyFrame::IsLast() const
{
    return GetField(header, LAST_FRAME) == "N";
}

int ReplyFrame::ColumnCount() const
{
    return static_cast<unsigned char>(header[COLUMN_COUNT.offset]);
}

void ReplyFrame::CutToDeclaredLength()
{
    body.truncate(ParseLength(GetField(header, BODY_LENGTH).trimmed()));
}

QByteArray ReplyFrame::RawChunk() const
{
    QByteArray chunk = body.mid(body.indexOf(FIELD_END) + 1);
    chunk.chop(1);
    return chunk;
}

} // namespace fundrail
