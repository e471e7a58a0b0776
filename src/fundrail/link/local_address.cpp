#include "fundrail/link/local_address.h"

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
    for (const QNetworkInterface& adapter : adapters) {
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                local.localIp = entry.ip().toString();
                return local;
            }
        }
    }
    return local;
}

} // namespace

const LocalAddress& GetLocalAddress()
{
    static const LocalAddress address = LookUp();
    return address;
}

} // namespace fundrail
