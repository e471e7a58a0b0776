#pragma once

// Numbers and texts as the bytes of a binary file.

#include <QByteArray>
#include <QStringView>
#include <QtEndian>

#include <cstdint>

template <typename Number>
QByteArray LittleEndian(Number value)
{
    QByteArray bytes(sizeof value, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// Two bytes for each value.
QByteArray Words(auto... values)
{
    return (LittleEndian(static_cast<std::uint16_t>(values)) + ...);
}

/// Four bytes for each value.
QByteArray DoubleWords(auto... values)
{
    return (LittleEndian(static_cast<std::uint32_t>(values)) + ...);
}

inline QByteArray Utf16(QStringView text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (!text.isEmpty())
        qToLittleEndian<std::uint16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}
