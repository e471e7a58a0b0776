#pragma once

/// False also where the window system does not tell.
bool IsCapsLockOn();
