#pragma once

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

/// What a TCP service sends and receives: a 32-byte header and a body. Positions count from the first body byte.
///
/// Header: 0-1 body length, low byte first; 2-3 command code, high byte first; 4-8 status; 9 'N' on an answer's last
/// packet; 10 the sender's own byte; 11 '0'; 12-31 zero.
class TSocketPacket {
public:
    static constexpr int HEADER_LENGTH = 32;
    /// The most that can travel. In memory a body may be longer, since the host joins the packets of an answer.
    static constexpr int MAX_BODY_LENGTH = 0xFFFF;
    /// The most that a host joins of one answer's bodies: far above the longest answer that a server sends, and far
    /// below what the memory holds. A server that never says that its answer is complete is stopped there.
    static constexpr qsizetype MAX_ANSWER_LENGTH = 16 << 20;

    using Header = std::array<char, HEADER_LENGTH>;
    enum HeaderOffset {
        LENGTH_AT = 0,
        CODE_AT = 2,
        STATUS_AT = 4,
        LAST_MARK_AT = 9,
        SENDER_BYTE_AT = 10,
        ZERO_AT = 11
    };
    enum class Origin { Start, Current, End };

    explicit TSocketPacket(qsizetype bodyLength = 0, std::uint16_t code = 0) { ResetPacket(bodyLength, code); }

    /// A successful last packet with a body of zeros.
    void ResetPacket(qsizetype bodyLength, std::uint16_t code)
    {
        header_ = {};
        std::copy_n(STATUS_OK, STATUS_LENGTH, &header_[STATUS_AT]);
        header_[LAST_MARK_AT] = 'N';
        header_[ZERO_AT] = '0';
        SetCode(code);
        SetBodyText(QByteArray(bodyLength, '\0'));
        position_ = 0;
    }

    void ClearPacket() { ResetPacket(0, 0); }
    TSocketPacket ClonePacket() const { return *this; }

    Header& GetHeader() { return header_; }
    const Header& GetHeader() const { return header_; }

    std::uint16_t GetCode() const { return static_cast<std::uint16_t>(Byte(CODE_AT) << 8 | Byte(CODE_AT + 1)); }

    void SetCode(std::uint16_t code)
    {
        header_[CODE_AT] = static_cast<char>(code >> 8);
        header_[CODE_AT + 1] = static_cast<char>(code);
    }

    QByteArray GetStatus() const { return {&header_[STATUS_AT], STATUS_LENGTH}; }
    bool IsStatusOK() const { return GetStatus() == STATUS_OK; }
    bool IsLast() const { return header_[LAST_MARK_AT] == 'N'; }

    /// The body's length according to the header.
    int GetDeclaredBodySize() const { return Byte(LENGTH_AT) | Byte(LENGTH_AT + 1) << 8; }
    qsizetype GetBodySize() const { return body_.size(); }
    qsizetype GetTotalSize() const { return HEADER_LENGTH + body_.size(); }

    const QByteArray& GetBodyText() const { return body_; }

    void SetBodyText(const QByteArray& bytes)
    {
        body_ = bytes;
        position_ = body_.size();
        StoreLength();
    }

    /// Header and body as they travel.
    QByteArray ToBytes() const { return QByteArray(header_.data(), HEADER_LENGTH) + body_; }

    void SetSize(qsizetype bodyLength)
    {
        SetBodyText(body_.leftJustified(bodyLength, '\0', true));
        position_ = 0;
    }

    void Write(QByteArrayView bytes)
    {
        body_.replace(position_, std::min(bytes.size(), body_.size() - position_), bytes);
        position_ += bytes.size();
        StoreLength();
    }

    QByteArray Read(qsizetype count)
    {
        QByteArray bytes = body_.mid(position_, std::max<qsizetype>(count, 0));
        position_ += bytes.size();
        return bytes;
    }

    /// Raises `std::out_of_range` for a position outside the body.
    qsizetype Seek(qsizetype offset, Origin origin = Origin::Start)
    {
        const qsizetype base = origin == Origin::Start ? 0 : origin == Origin::Current ? position_ : body_.size();
        if (base + offset < 0 || base + offset > body_.size())
            throw std::out_of_range("Stream seek out of bounds (" + std::to_string(base + offset) + ")");
        return position_ = base + offset;
    }

    /// Whether `bytes`, a header or its first bytes as they arrive, could have come from a peer: a status of digits
    /// that blanks (bytes up to 0x20) may pad on either side, or of blanks alone, '0' at byte 11, zeros after it, and a
    /// body no longer than `maxBodyLength`. The last mark, the sender's byte and the code are free. A header that fails
    /// this is damaged, and so is the stream after it. Damage that turns a field into another valid value passes: only
    /// a checksum could tell.
    static bool IsPlausibleHeader(QByteArrayView bytes, int maxBodyLength = MAX_BODY_LENGTH)
    {
        const qsizetype size = std::min<qsizetype>(bytes.size(), HEADER_LENGTH);
        const auto at = [&](qsizetype offset) { return static_cast<unsigned char>(bytes[offset]); };
        enum { LEADING, DIGITS, TRAILING } part = LEADING;
        for (qsizetype offset = STATUS_AT; offset < std::min<qsizetype>(size, STATUS_AT + STATUS_LENGTH); ++offset) {
            const bool digit = at(offset) >= '0' && at(offset) <= '9';
            if (!digit && at(offset) > ' ')
                return false;
            if (digit && part == TRAILING)
                return false;
            part = digit ? DIGITS : part == LEADING ? LEADING : TRAILING;
        }
        for (qsizetype offset = ZERO_AT; offset < size; ++offset) {
            const int expected = offset == ZERO_AT ? '0' : 0;
            if (at(offset) != expected)
                return false;
        }
        return size <= LENGTH_AT + 1 || (at(LENGTH_AT) | at(LENGTH_AT + 1) << 8) <= maxBodyLength;
    }

private:
    static constexpr char STATUS_OK[] = "00000";
    static constexpr int STATUS_LENGTH = 5;

    int Byte(int offset) const { return static_cast<unsigned char>(header_[static_cast<Header::size_type>(offset)]); }

    void StoreLength()
    {
        header_[LENGTH_AT] = static_cast<char>(body_.size());
        header_[LENGTH_AT + 1] = static_cast<char>(body_.size() >> 8);
    }

    Header header_;
    QByteArray body_;
    qsizetype position_ = 0;
};
