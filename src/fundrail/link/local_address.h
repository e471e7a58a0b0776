#pragma once

#include <QString>

namespace fundrail {

/// How this machine names itself to the server.
struct LocalAddress {
    QString localIp = "127.0.0.1";
    QString macAddress; ///< Twelve capital hexadecimal digits, or empty.
};

/// Looked up once.
const LocalAddress& GetLocalAddress();

} // namespace fundrail
