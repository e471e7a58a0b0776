#pragma once

#include "fundrail/link/proxy_tcp_client.h"

namespace fundrail {

/// Has the proxy, to which `client` is connected, put it through to `server`. Raises an `Error` when it will not.
void OpenTunnel(TProxyTCPClient& client, const Endpoint& server, const TSocksParam& proxy);

} // namespace fundrail
