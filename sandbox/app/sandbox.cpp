#include "sandbox/app/sandbox.h"

#include "sandbox/app/exchange_link.h"
#include "sandbox/app/sample_messages.h"

#include <QCoreApplication>

Sandbox::Sandbox(const QString& folder)
    : installation_(folder)
    , web_(installation_.WebFolder())
    , exchange_({exchange::ReadTraders(installation_.ProgramFolder() + "Sandbox.ini"), web_.Address()})
    , host_(installation_)
{
    QCoreApplication::setApplicationVersion(SANDBOX_VERSION);
    environment_.programFolder = installation_.ProgramFolder();
    LinkExchange(host_, exchange_);
    for (const exchange::Trader& trader : exchange::ReadTraders(installation_.ProgramFolder() + "Sandbox.ini"))
        WriteSampleMessages(installation_.ProgramFolder(), trader.id);
}

Sandbox::~Sandbox() = default;
