#include "sandbox/app/sandbox.h"

#include <QCoreApplication>

Sandbox::Sandbox(const QString& folder)
    : installation_(folder)
    , web_(installation_.WebFolder())
    , host_(installation_)
{
    QCoreApplication::setApplicationVersion(SANDBOX_VERSION);
    environment_.programFolder = installation_.ProgramFolder();
}

Sandbox::~Sandbox() = default;
