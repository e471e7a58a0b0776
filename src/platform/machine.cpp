/*
 * Asks the system for the effective user's account and the size of the memory.
 */
#include "platform/machine.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>

QString SystemUserName()
{
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

std::int64_t PhysicalMemorySize()
{
    // A page count that the system cannot tell is -1; it becomes 0 here, so the product is 0.
    return std::max<std::int64_t>(sysconf(_SC_PHYS_PAGES), 0) * sysconf(_SC_PAGESIZE);
}
