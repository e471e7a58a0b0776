#pragma once

#include <QByteArray>
#include <QStringView>

/// The container of an .xls workbook: a compound file that holds one stream, filled up with zeros.
QByteArray CompoundFile(QStringView streamName, const QByteArray& stream);

/// The stream of a compound file named `streamName` (without regard to case). Raises an `Error` when the file is
/// damaged or has no such stream. Every sector number and length is checked against the file, and a chain of
/// sectors that loops is damage.
QByteArray CompoundStream(const QByteArray& file, QStringView streamName);
