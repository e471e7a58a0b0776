#include "hostapi/entry_points.h"

#include "controls/input/handlers.h"
#include "fundrail/base/approval.h"
#include "fundrail/base/form_list.h"
#include "fundrail/funds/funds_form.h"
#include "fundrail/link/logs.h"
#include "fundrail/login/login_form.h"
#include "platform/code_page.h"
#include "platform/error.h"

#include <QApplication>
#include <QScopedValueRollback>

using namespace fundrail;

namespace {

QString FromHost(const char* text)
{
    return FromCodePage(QByteArray(text));
}

void ShowUnhandledError(const QString& text)
{
    ShowMsgBox(QApplication::activeModalWidget(), text, BOX_CAPTION, MB_ICONHAND);
}

void ShowLogin(QWidget* hostWindow, const QString& user, const std::optional<Endpoint>& fixedServer)
{
    // All windows share one link, which belongs to the trader who logged in last.
    static bool isOpen = false;
    if (isOpen)
        return;
    const QScopedValueRollback opened(isOpen, true);

    SetApplicationWindow(hostWindow);
    SetHandlerErrorReporter(ShowUnhandledError);
    Guarded(
        [&] {
            const std::optional<BankLogin> login = TfrmLoginMoney(user, fixedServer).Run();
            if (login)
                TfrmFundrail(login->user, login->fundsPassword, login->loginBankData).ShowModal();
        },
        WriteFormLog);
}

} // namespace

void OpenFundrail(QWidget* hostWindow, const char* serverHost, int serverPort, const char* userName)
{
    ShowLogin(hostWindow, FromHost(userName), Endpoint{FromHost(serverHost), serverPort});
}

void OpenFundrailEx(QWidget* hostWindow, const char* userName)
{
    ShowLogin(hostWindow, FromHost(userName), std::nullopt);
}

void SetFundrailVerify(QObject* window, const char* refusalText)
{
    RegisterVerifyWindow(window, FromHost(refusalText));
}

void CloseAllForm()
{
    CloseAllForms();
}
