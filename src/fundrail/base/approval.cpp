#include "fundrail/base/approval.h"

#include "fundrail/base/message_box.h"
#include "hostapi/entry_points.h"
#include "hostapi/window_message.h"

namespace fundrail {

namespace {

struct Registration {
    bool required = false;
    WindowHandle verifyWindow;
    QString verifyRefusalText;
};

Registration& Registered()
{
    static Registration registration;
    return registration;
}

} // namespace

void RegisterVerifyWindow(QObject* window, const QString& refusalText)
{
    Registered() = {window != nullptr, window, refusalText};
}

bool VerifyWithHost(QWidget* asker)
{
    const Registration host = Registered();
    if (!host.required)
        return true;
    if (host.verifyWindow
        && SendWindowMessage(host.verifyWindow, {.number = WM_COPYDATA, .p2 = FUNDRAIL_VERIFY, .sender = asker}) == 0)
        return true;
    ShowMsgBox(asker, host.verifyRefusalText, "警告", MB_ICONEXCLAMATION | MB_TOPMOST);
    return false;
}

} // namespace fundrail
