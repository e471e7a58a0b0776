#include "sandbox/app/sandbox.h"

#include "sandbox/app/exchange_link.h"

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
}

Sandbox::~Sandbox() = default;
