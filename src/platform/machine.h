#pragma once

// What Qt cannot tell about the machine.

#include <QString>

#include <cstdint>

/// The account that runs this process, or empty.
QString SystemUserName();

/// In bytes, or 0.
std::int64_t PhysicalMemorySize();
