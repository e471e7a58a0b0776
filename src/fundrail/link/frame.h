#pragma once

// The wire format. A frame is a 6-byte prefix and a payload; a payload is a 100-byte header and a body.

#include <QByteArray>
#include <QStringList>

namespace fundrail {

inline constexpr int PREFIX_LENGTH = 6;
inline constexpr int HEADER_LENGTH = 100;
inline constexpr char FIELD_END = '\x08';
inline constexpr char RETURN_CODE_OK[] = "00000";

/// Scrambles and descrambles. The key is not empty.
QByteArray Scramble(QByteArray bytes, QByteArrayView key);

/// The names and then the values. Raises an `Error` for a value that holds the separator.
QByteArray BuildBody(const QStringList& names, const QStringList& values);

struct RequestHeader {
    QString functionCode;
    QString subCode;
    QString macAddress;
    QString bankId;
    qsizetype bodyLength = 0;
    qsizetype fieldCount = 0;
};

QByteArray BuildHeader(const RequestHeader& header);

/// Raises an `Error` for a payload whose length the prefix cannot hold.
QByteArray BuildPrefix(qsizetype payloadLength);

struct FramePrefix {
    /// Raises an `Error` when the length is not a number.
    static FramePrefix Parse(QByteArrayView bytes);

    int payloadLength = 0;
    bool scrambled = false;
    bool carriesKey = false;
};

/// One frame of a reply.
struct ReplyFrame {
    /// The frame that `payload` makes; what it lacks of a header is left as in `previousHeader`.
    static ReplyFrame From(const QByteArray& payload, QByteArray previousHeader);

    QByteArray FunctionCode() const;
    QByteArray ReturnCode() const;
    bool Succeeded() const;
    bool IsLast() const;
    int ColumnCount() const;

    /// Cuts the body to the length that the header gives. Raises an `Error` when that is not a number.
    void CutToDeclaredLength();

    /// The body without its first entry and its last byte: a piece of a raw reply.
    QByteArray RawChunk() const;

    QByteArray header;
    QByteArray body;
};

} // namespace fundrail
