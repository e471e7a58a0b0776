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
    // Read at every look at a setting or a text, and changed by hand or by the server list window now and then.
    if (file.Path() == path)
        file.RefreshIfTouched();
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
