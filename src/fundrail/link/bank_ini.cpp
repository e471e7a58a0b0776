#include "fundrail/link/bank_ini.h"

#include "platform/library.h"

namespace fundrail {

QString BankIniPath()
{
    return LibraryFolder() + "Bank.ini";
}

const IniFile& BankIni()
{
    const QString path = BankIniPath();
    static IniFile file(path);
    if (file.Path() == path)
        file.Refresh();
    else
        file = IniFile(path);
    return file;
}

QStringList ReadSectionValues(const QString& section)
{
    QStringList values;
    for (const IniEntry& entry : BankIni().ReadSection(section))
        values += entry.value;
    return values;
}

QString LogsFolder()
{
    return LibraryFolder() + "logs/";
}

} // namespace fundrail
