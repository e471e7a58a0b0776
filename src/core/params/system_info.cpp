/*
 * Collects facts about the machine. `Refresh` fills the fields in one pass, while the network
 * address is resolved on request from the computer name stored there.
 */
#include "core/params/system_info.h"

#include "platform/format.h"
#include "platform/machine.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QVersionNumber>

namespace {

constexpr int MAC_LENGTH = 6;

QList<NetworkAdapter> Adapters()
{
    QList<NetworkAdapter> adapters;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        // A wireless adapter has an Ethernet address too.
        const bool ethernet =
            adapter.type() == QNetworkInterface::Ethernet || adapter.type() == QNetworkInterface::Wifi;
        // `fromHex` skips the colons, so "00:1A:2B:3C:4D:5E" becomes six bytes.
        adapters.append({ethernet, QByteArray::fromHex(adapter.hardwareAddress().toLatin1())});
    }
    return adapters;
}

} // namespace

QString ChooseMacAddress(const QList<NetworkAdapter>& adapters)
{
    // The explicit length keeps the zero byte in the prefix, so five bytes are compared.
    constexpr QByteArrayView DIAL_UP("DEST\0", 5);
    for (const NetworkAdapter& adapter : adapters) {
        const QByteArray address = adapter.address.left(MAC_LENGTH);
        // The count rejects an address of zeros only, and an empty one as well, since 0 < 0 is
        // false.
        if (adapter.ethernet && address.count('\0') < address.size() && !address.startsWith(DIAL_UP))
            return address.toHex();
    }
    // Two adapters without a usable address give "2".
    return QString::number(adapters.size());
}

void TSystemInfo::Refresh()
{
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    LoginComputerName = QSysInfo::machineHostName();
    MacAddress = ChooseMacAddress(Adapters());
    SystemLoginName = SystemUserName();
    MemSize = PhysicalMemorySize();
    OsName = QSysInfo::prettyProductName();
    OsVersion =
        Format("操作系统版本%d,%d版本序号:%d", kernel.majorVersion(), kernel.minorVersion(), kernel.microVersion());
}

QString TSystemInfo::IpAddress() const
{
    // A failed lookup yields an empty list, so it ends at the loopback address, as does a name
    // with IPv6 addresses alone.
    for (const QHostAddress& address : QHostInfo::fromName(LoginComputerName).addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return "127.0.0.1";
}
