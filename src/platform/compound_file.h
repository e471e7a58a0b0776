#pragma once

#include <QByteArray>
#include <QStringView>

/// The container of an .xls workbook: a compound file that holds one stream, filled up with zeros.
QByteArray CompoundFile(QStringView streamName, const QByteArray& stream);
