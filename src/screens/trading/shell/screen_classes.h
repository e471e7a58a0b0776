#pragma once

/// Registers every screen that a guide file may name. Doing it again changes nothing.
void RegisterScreenClasses();
