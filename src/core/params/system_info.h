#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

struct NetworkAdapter {
    bool ethernet = false;
    QByteArray address;
};

/// The first real Ethernet address as "001a2b3c4d5e", or else the number of adapters.
QString ChooseMacAddress(const QList<NetworkAdapter>& adapters);

/// Facts about the machine. One that cannot be found stays empty.
class TSystemInfo {
public:
    TSystemInfo() { Refresh(); }

    void Refresh();

    /// Resolves the machine's name, which can take a while; "127.0.0.1" when that fails.
    QString IpAddress() const;

    QString MacAddress;
    QString SystemLoginName;
    QString LoginComputerName;
    QString OsName;
    QString OsVersion;
    std::int64_t MemSize = 0;
    int OSBootMode = 0;
};
