/*
 * Keeps one set of proxy settings in memory and in its section of the ini file. Loading replaces
 * the shared object from the file, and saving replaces it and then writes the file. The password
 * passes through UnprotectSecret and ProtectSecret on the way.
 */
#include "fundrail/link/socks_param.h"

#include "fundrail/link/bank_ini.h"
#include "fundrail/link/secret.h"
#include "platform/error.h"

namespace fundrail {

namespace {

constexpr char SECTION[] = "SocksParam";

} // namespace

TSocksParam& SocksSettings()
{
    static TSocksParam settings;
    return settings;
}

void LoadSocksParam()
{
    const IniFile& ini = BankIni();
    TSocksParam settings;
    settings.useSocks = ini.ReadBool(SECTION, "UseSocks");
    // A missing or unknown number keeps the default: 3 gives Http, while 4 or the fallback -1
    // leaves Socks5.
    if (const int type = ini.ReadInteger(SECTION, "SocksType", -1); type >= 0 && type <= int(SocksType::Http))
        settings.socksType = SocksType(type);
    if (const QString host = ini.ReadString(SECTION, "SocksHost"); !host.isEmpty())
        settings.socksHost = host;
    settings.socksPort = ini.ReadInteger(SECTION, "SocksPort", settings.socksPort);
    settings.socksAuth = ini.ReadBool(SECTION, "SocksAuth");
    if (settings.useSocks && settings.socksAuth) {
        settings.socksUsername = ini.ReadString(SECTION, "SocksUsername");
        settings.socksPassword = UnprotectSecret(ini.ReadString(SECTION, "SocksPassword"));
    }
    // Assigned whole, so a key absent from the file returns to its default instead of keeping an
    // earlier value.
    SocksSettings() = settings;
}

void SaveSocksParam(const TSocksParam& settings)
{
    // Set before the file is written, so the new settings hold even when saving throws.
    SocksSettings() = settings;

    IniFile ini(BankIniPath());
    // Erasing first keeps an old user name and password from staying behind when they are not
    // written below.
    ini.EraseSection(SECTION);
    ini.WriteBool(SECTION, "UseSocks", settings.useSocks);
    ini.WriteInteger(SECTION, "SocksType", int(settings.socksType));
    ini.WriteString(SECTION, "SocksHost", settings.socksHost);
    ini.WriteInteger(SECTION, "SocksPort", settings.socksPort);
    ini.WriteBool(SECTION, "SocksAuth", settings.socksAuth);
    if (settings.useSocks && settings.socksAuth) {
        ini.WriteString(SECTION, "SocksUsername", settings.socksUsername);
        ini.WriteString(SECTION, "SocksPassword", ProtectSecret(settings.socksPassword));
    }
    if (QString error; !ini.Save(&error))
        throw Error(error);
}

} // namespace fundrail
