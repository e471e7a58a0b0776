#pragma once

// "Bank.ini", which holds all of the library's settings and texts, and the folders around it.

#include "platform/ini_file.h"

#include <QStringList>

namespace fundrail {

QString BankIniPath();

/// The file as it is now. To change it, open `BankIniPath` as an `IniFile` of your own.
const IniFile& BankIni();

/// The values of a section of "Bank.ini", in file order.
QStringList ReadSectionValues(const QString& section);

/// With a final separator.
QString LogsFolder();

} // namespace fundrail
