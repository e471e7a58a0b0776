#pragma once

#include "hostapi/host_codes.h"
#include "hostapi/window_message.h"

#include <exception>
#include <memory>

/// The base of the objects that a module hands to its host: the module owns them, and each can have a hidden window
/// through which it receives the host's codes.
class TInterfaceModule {
public:
    TInterfaceModule() = default;
    virtual ~TInterfaceModule() = default;
    Q_DISABLE_COPY_MOVE(TInterfaceModule)

    /// The hidden window, which is created by the first call and destroyed with this object.
    WindowHandle GetHandle()
    {
        if (!window_)
            window_ = std::make_unique<HiddenWindow>(*this);
        return window_.get();
    }

protected:
    virtual void HandleHostMessage(const WindowMessage&) {}

private:
    class HiddenWindow : public QObject {
    public:
        explicit HiddenWindow(TInterfaceModule& owner)
            : owner_(owner)
        {
        }

    protected:
        void customEvent(QEvent* event) override
        {
            if (const WindowMessage* message = MessageEvent::From(event))
                owner_.ModuleWndProc(*message);
        }

    private:
        TInterfaceModule& owner_;
    };

    void ModuleWndProc(const WindowMessage& message)
    {
        if (message.number < HOST_CODE_FIRST || message.number > HOST_CODE_LAST)
            return;
        // The host's bus is an event handler, which no exception may leave.
        try {
            HandleHostMessage(message);
        } catch (const std::exception& error) {
            qWarning("%s", error.what());
        }
    }

    std::unique_ptr<HiddenWindow> window_;
};
