#pragma once

#include "sandbox/exchange/exchange.h"
#include "sandbox/host/host_application.h"

/// Gives the host the exchange's ports, and the services "RoRarar.Simple" and "Common.Orvane",
/// which ask the exchange in the name of the trader who is logged in.
void LinkExchange(HostApplication& host, exchange::Exchange& exchange);
