/*
 * Builds the list of accounts from the INI sections whose names begin with "Trader", in the order
 * the file object gives them; funds that do not parse count as zero.
 */
#include "sandbox/exchange/settings.h"

#include "platform/ini_file.h"
#include "platform/text.h"

namespace exchange {

std::vector<Trader> ReadTraders(const QString& path)
{
    const IniFile file(path);
    std::vector<Trader> traders;
    for (const QString& section : file.Sections()) {
        if (!StartsWithText(section, "Trader"))
            continue;
        const auto read = [&](const char* key) { return file.ReadString(section, key); };
        traders.push_back({read("TraderID"), read("Password"), read("FirmID"), read("FirmName"), read("FirmCtl"),
                           Currency::Parse(read("Funds")).value_or(0)});
    }
    return traders;
}

} // namespace exchange
