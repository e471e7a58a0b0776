#pragma once

// The module's references to its host. Each is none until it is bound, and every routine here allows for that.

#include "hostapi/host_application.h"

inline constexpr char MODULE_NAME[] = "Quillon";

/// Set by `InitModule`.
inline IHostApplication* HostApp = nullptr;

// Bound by `StartSession`.
inline ITCPService* TradeService = nullptr;
inline ITCPService* MarketService = nullptr;
inline ITCPService* FTPService = nullptr;
inline ITCPService* OperationService = nullptr;
inline IHostSkin* HostSkin = nullptr;

/// Forgets all of the above.
void ReleaseHostLink();

HostState GetHostState();
QString GetHostValue(const QString& name);
void HostShowError(const QString& text);
void HostNotify(const QString& text, NoticeKind kind = NoticeKind::Information);

/// Hands a grid's error text to the host.
void HostForwardValue(const QString& text);
