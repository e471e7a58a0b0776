#pragma once

#include <QString>

namespace fundrail {

/// Numbered as "Bank.ini" numbers them.
enum class SocksType { Socks4, Socks4A, Socks5, Http };

/// The proxy settings: section [SocksParam] of "Bank.ini".
struct TSocksParam {
    bool useSocks = false;
    SocksType socksType = SocksType::Socks5;
    QString socksHost = "127.0.0.1";
    int socksPort = 1080;
    bool socksAuth = false;
    QString socksUsername;
    QString socksPassword;

    bool operator==(const TSocksParam&) const = default;
};

/// What the next connect will use. For the interface thread; other threads are given a copy.
TSocksParam& SocksSettings();

/// Reads "Bank.ini" into `SocksSettings`.
void LoadSocksParam();

/// Makes them the `SocksSettings` and writes them to "Bank.ini". Raises an `Error` when they cannot be written.
void SaveSocksParam(const TSocksParam& settings);

} // namespace fundrail
