#include "fundrail/link/local_address.h"

#include <QHostInfo>
#include <QNetworkInterface>

namespace fundrail {

namespace {

LocalAddress LookUp()
{
    QList<QNetworkInterface> adapters = QNetworkInterface::allInterfaces();
    adapters.removeIf([](const QNetworkInterface& adapter) {
        return !adapter.flags().testFlag(QNetworkInterface::IsUp)
               || adapter.flags().testFlag(QNetworkInterface::IsLoopBack);
    });

    LocalAddress local;
    if (!adapters.isEmpty())
        local.macAddress = adapters.first().hardwareAddress().remove(u':').toUpper();
    return local;
}

} // namespace

const LocalAddress& GetLocalAddress()
{
    static const LocalAddress address = LookUp();
    return address;
}

QString ResolveLocalIp(const QString& hostName)
{
    for (const QHostAddress& address : QHostInfo::fromName(hostName).addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return "127.0.0.1";
}

QString LocalIp()
{
    return ResolveLocalIp(QHostInfo::localHostName());
}

} // namespace fundrail
