/*
 * Loads the two shared libraries, looks up their entry points by name and ties their lifetime to
 * the host's objects. A missing file, a failed load or a missing entry point ends in an Error, and
 * the constructor then releases whatever was already loaded.
 */
#include "sandbox/host/libraries.h"

#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "sandbox/host/host_application.h"

namespace {

std::unique_ptr<SharedLibrary> Load(const QString& path)
{
    if (!FileExists(path))
        throw Error(Format("找不到模块文件[%s]", path));
    try {
        return std::make_unique<SharedLibrary>(path);
    } catch (const Error& error) {
        throw Error(Format("模块[%s]加载失败,原因:%s", path, ErrorText(error)));
    }
}

template <typename Function>
Function* EntryPoint(const SharedLibrary& library, const char* name)
{
    if (auto* function = library.Find<Function>(name))
        return function;
    throw Error(Format("模块缺少入口函数[%s]", name));
}

} // namespace

TradeLibrary::TradeLibrary(const QString& path, HostApplication& host)
    : host_(host)
    , library_(Load(path))
{
    // The version is compared before InitModule, so a module built for another interface never
    // receives the host.
    QString version;
    EntryPoint<decltype(InterfaceVersion)>(*library_, "InterfaceVersion")(&version);
    if (version != INTERFACE_VERSION)
        throw Error(Format("模块[%s]的接口版本为%s,本程序需要%s", path, version, INTERFACE_VERSION));
    EntryPoint<decltype(InitModule)>(*library_, "InitModule")(&host, 0);
}

TradeLibrary::~TradeLibrary()
{
    // Runs while library_ is still loaded, since members are destroyed after this body.
    host_.ForgetModule();
}

// The members are initialised in the order of their declaration, so library_ must stay declared
// ahead of the function pointers taken from it.
BankLibrary::BankLibrary(const QString& path, std::function<bool()> approve)
    : approve_(std::move(approve))
    , library_(Load(path))
    , open_(EntryPoint<decltype(OpenFundrail)>(*library_, "OpenFundrail"))
    , openEx_(EntryPoint<decltype(OpenFundrailEx)>(*library_, "OpenFundrailEx"))
    , closeAllForm_(EntryPoint<decltype(CloseAllForm)>(*library_, "CloseAllForm"))
{
    EntryPoint<decltype(SetFundrailVerify)>(*library_,
                                            "SetFundrailVerify")(this, ToCodePage(u"交易客户端未批准本次资金操作!"));
}

BankLibrary::~BankLibrary()
{
    // The windows run the library's code, so they are closed before library_ is released.
    CloseWindows();
}

void BankLibrary::Open(QWidget* hostWindow, int port, const QString& userName) const
{
    open_(hostWindow, "127.0.0.1", port, ToCodePage(userName));
}

void BankLibrary::Open(QWidget* hostWindow, const QString& userName) const
{
    openEx_(hostWindow, ToCodePage(userName));
}

void BankLibrary::customEvent(QEvent* event)
{
    // The answer goes back in the message itself: 0 approves, 1 refuses. Other events are ignored.
    WindowMessage* message = MessageEvent::From(event);
    if (message && message->number == WM_COPYDATA && message->p2 == FUNDRAIL_VERIFY)
        message->result = approve_() ? 0 : 1;
}
