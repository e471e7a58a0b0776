#include "sandbox/app/sandbox.h"

#include "sandbox/app/exchange_link.h"
#include "sandbox/app/sample_messages.h"

#include <QCoreApplication>
#include <QLabel>

#include <malloc.h>

namespace {

/// The one form that the host offers to a guide file: "HostPage", which shows the node's parameter.
bool MakeHostForm(const QString& name, TDataInfo& info)
{
    if (name != "HostPage") {
        InitStringDataInfo(info, "没有名为 " + name + " 的窗体");
        return false;
    }
    auto* page = new QLabel(info.text);
    page->setObjectName(name);
    page->setTextFormat(Qt::PlainText);
    page->setAlignment(Qt::AlignCenter);
    info = {.kind = TDataInfo::OBJECT, .window = page};
    return true;
}

/// What the heap grows by beyond what is asked, and keeps at its top when memory is given back. Setting it also keeps
/// the size from which a block is mapped on its own at the C library's default, which it would otherwise raise as
/// such blocks are freed; while the heap's top has room, blocks of that size come from it in any case.
constexpr int HEAP_STEP = 32 << 20;

} // namespace

void PrepareSandboxProcess()
{
    mallopt(M_TOP_PAD, HEAP_STEP);
}

Sandbox::Sandbox(const QString& folder)
    : installation_(folder)
    , web_(installation_.WebFolder())
    , exchange_({exchange::ReadTraders(installation_.ProgramFolder() + "Sandbox.ini"), web_.Address()},
                installation_.ResourceFolder())
    , bank_(installation_.ProgramFolder() + "SandboxBank.ini", &marketAccounts_, web_.Address())
    , host_(installation_)
{
    QCoreApplication::setApplicationVersion(SANDBOX_VERSION);
    environment_.programFolder = installation_.ProgramFolder();
    LinkExchange(host_, exchange_);
    host_.RegisterService("RoRarar.RegisterFrame", MakeHostForm);
    for (const exchange::Trader& trader : exchange::ReadTraders(installation_.ProgramFolder() + "Sandbox.ini"))
        WriteSampleMessages(installation_.ProgramFolder(), trader.id);

    host_.Ports().bank = static_cast<quint16>(bank_.Port());
    bank_.WriteAddresses(installation_.LibraryFolder("Fundrail") + "Bank.ini");
}

Sandbox::~Sandbox() = default;
