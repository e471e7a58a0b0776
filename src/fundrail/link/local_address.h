#pragma once

#include <QString>

namespace fundrail {

/// How this machine names itself to the server.
struct LocalAddress {
    QString macAddress; ///< Twelve capital hexadecimal digits, or empty.
};

/// Looked up once.
const LocalAddress& GetLocalAddress();

/// The first IPv4 address that `hostName` resolves to, or "127.0.0.1" when it resolves to none.
QString ResolveLocalIp(const QString& hostName);

/// The address of this machine's host name, looked up anew for each request.
QString LocalIp();

} // namespace fundrail
