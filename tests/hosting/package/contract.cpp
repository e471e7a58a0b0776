// Every header of the contract, as a host includes them.

#include "hostapi/business_service.h"
#include "hostapi/data_info.h"
#include "hostapi/entry_points.h"
#include "hostapi/host_application.h"
#include "hostapi/host_codes.h"
#include "hostapi/interface_module.h"
#include "hostapi/outcome.h"
#include "hostapi/socket_packet.h"
#include "hostapi/tcp_service.h"
#include "hostapi/trade_module.h"
#include "hostapi/window_message.h"

int main()
{
    return 0;
}
