#pragma once

#include "hostapi/outcome.h"
#include "hostapi/socket_packet.h"

#include <QString>

#include <vector>

/// A module's end of a conversation with a TCP service.
class ITCPListener {
public:
    /// A packet that nobody waited for, on the interface thread. The listener may send, wait or unregister here.
    virtual void DataArrived(const TSocketPacket& packet) = 0;

protected:
    virtual ~ITCPListener() = default;
};

/// What a service may ask of a listener that also offers this.
class ITCPListenerInfo {
public:
    virtual int GetHeaderLength() const = 0;

    /// The listener's request tag when `code` is its current command, else -1.
    virtual int MatchCommand(int code) const = 0;

protected:
    virtual ~ITCPListenerInfo() = default;
};

/// One of the host's connections ("Trade", "Market"). It stays the same object across logins.
class ITCPService {
public:
    // Registrations take effect with `Apply`. Push codes add up; a command replaces the listener's previous one.
    virtual void RegisterPushCodes(ITCPListener* listener, const std::vector<int>& codes) = 0;
    virtual void RegisterCommand(ITCPListener* listener, int code) = 0;
    virtual void Apply(ITCPListener* listener) = 0;

    // A listener calls both, in this order, before it is destroyed.
    virtual void Unregister(ITCPListener* listener) = 0;
    virtual void Release(ITCPListener* listener) = 0;

    virtual bool IsConnected() const = 0;
    virtual void Close() = 0;

    /// Blocks, without running the event loop, until the whole answer is there. False for a refusal, a time-out or a
    /// lost connection; nothing is ever sent again.
    virtual bool SendAndWait(const TSocketPacket& request, TSocketPacket& answer) = 0;
    virtual bool Send(const TSocketPacket& packet) = 0;

    /// Why the last request failed. While a push whose status is not "00000" is handed to its listeners, its body: they
    /// show this as the server's reason.
    virtual QString GetLastError() const = 0;

    /// True when the module is to show no notice of a failure.
    virtual bool IsQuiet() const = 0;

protected:
    virtual ~ITCPService() = default;
};

/// Offered beside `ITCPService` by a service written to this contract, which a library finds with `dynamic_cast`: a
/// separate class, so that a service built against the earlier headers keeps its table of operations.
class ITCPServiceOutcome {
public:
    /// How the last `SendAndWait` or `Send` ended; read, like `GetLastError`, before the next request.
    virtual HostOutcome GetLastOutcome() const = 0;

protected:
    virtual ~ITCPServiceOutcome() = default;
};
