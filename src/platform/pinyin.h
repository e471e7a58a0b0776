#pragma once

#include <QByteArray>
#include <QString>

inline constexpr int PINYIN_SYLLABLES = 1;    ///< Whole syllables in place of their first letters.
inline constexpr int PINYIN_MARK_UNKNOWN = 2; ///< "?" for a Chinese character without pinyin.
inline constexpr int PINYIN_KEEP_SYMBOLS = 4; ///< Also the characters that are neither letters nor digits.

/// The capitals by which a Chinese text is searched: "中国A1" gives "ZGA1". Negative flags give nothing.
QString GetPinYin(const QString& text, int flags = 0);

/// The same on code page bytes.
QByteArray GetPinYinBytes(QByteArrayView text, int flags);
