#pragma once

// Code page 936: the form of text in files and on the wire, and the measure of widths and limits.

#include <QByteArray>
#include <QString>

/// A byte that begins no character becomes U+FFFD; it never swallows a separator that follows it.
QString FromCodePage(QByteArrayView bytes);

/// A character that the code page lacks becomes "?".
QByteArray ToCodePage(QStringView text);

/// The length of `text` in code page bytes.
int ByteLength(QStringView text);

/// The longest start of `text` that fits into `bytes`, cut between characters.
QString LeftBytes(const QString& text, int bytes);

/// Orders texts as their code page bytes do, which for common Han characters is the order of their pinyin.
int CompareBytes(const QString& left, const QString& right);
