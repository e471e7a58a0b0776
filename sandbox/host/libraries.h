#pragma once

// The two libraries as a host loads them. The constructors raise an `Error` that says what is wrong with the file.

#include "hostapi/entry_points.h"
#include "platform/library.h"

#include <QObject>

#include <functional>

class HostApplication;

/// Quillon, loaded and registered with the host.
class TradeLibrary {
public:
    TradeLibrary(const QString& path, HostApplication& host);
    ~TradeLibrary();

private:
    HostApplication& host_;
    std::unique_ptr<SharedLibrary> library_;
};

/// Fundrail. This object is also the window that approves its funds movements.
class BankLibrary : public QObject {
public:
    BankLibrary(const QString& path, std::function<bool()> approve);
    ~BankLibrary() override;

    /// With the server on that loopback port.
    void Open(QWidget* hostWindow, int port, const QString& userName) const;

    /// With the library's configured servers.
    void Open(QWidget* hostWindow, const QString& userName) const;

    void CloseWindows() const { closeAllForm_(); }

protected:
    void customEvent(QEvent* event) override;

private:
    std::function<bool()> approve_;
    std::unique_ptr<SharedLibrary> library_;
    decltype(OpenFundrail)* open_;
    decltype(OpenFundrailEx)* openEx_;
    decltype(CloseAllForm)* closeAllForm_;
};
