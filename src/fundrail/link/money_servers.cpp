/*
 * Reads the numbered server sections of the ini file and rewrites them as a whole. Reading goes
 * through BankIni(), while saving fills an IniFile of its own and writes it out with one Save at
 * the end. Both directions build their section names with SectionOf, so they agree on the
 * numbering.
 */
#include "fundrail/link/money_servers.h"

#include "fundrail/link/bank_ini.h"
#include "platform/error.h"
#include "platform/text.h"

#include <algorithm>

namespace fundrail {

namespace {

constexpr char PREFIX[] = "MoneyServer";

/// Each server gets a thread, so a damaged Count must not be believed.
constexpr int MAX_SERVERS = 1000;

QString SectionOf(int number)
{
    return PREFIX + QString::number(number);
}

void EraseServers(IniFile& ini)
{
    // The lower bound of 0 keeps a negative Count from skipping the loop. A Count of 2 erases the
    // sections 2, 1 and 0.
    for (int number = std::max(MoneyServerCount(), 0); number >= 0; --number)
        ini.EraseSection(SectionOf(number));
}

} // namespace

int MoneyServer::Port(int fallback) const
{
    return ParseInt(port.value_or(QString())).value_or(fallback);
}

int MoneyServerCount()
{
    return std::min(BankIni().ReadInteger(PREFIX, "Count"), MAX_SERVERS);
}

std::vector<MoneyServer> ReadMoneyServers(int first, int last)
{
    const IniFile& ini = BankIni();
    std::vector<MoneyServer> servers;
    // Both ends are included: 2 to 4 gives three entries, and a first above last gives none.
    for (int number = first; number <= last; ++number) {
        const QString section = SectionOf(number);
        servers.push_back(
            {number, ini.ReadString(section, "ServerName"), ini.Find(section, "ServerIP"), ini.Find(section, "Port")});
    }
    return servers;
}

void SaveServers(const std::vector<MoneyServer>& servers)
{
    IniFile ini(BankIniPath());
    // The old sections go first, or a shorter list would leave the last ones of a longer list
    // behind.
    EraseServers(ini);
    if (!servers.empty())
        ini.WriteInteger(PREFIX, "Count", std::ssize(servers));
    for (int number = 0; const MoneyServer& server : servers) {
        const QString section = SectionOf(++number);
        ini.WriteString(section, "ServerName", server.name);
        ini.WriteString(section, "ServerIP", server.ip.value_or(QString()));
        ini.WriteString(section, "Port", server.port.value_or(QString()));
    }
    if (QString error; !ini.Save(&error))
        throw Error(error);
}

} // namespace fundrail
