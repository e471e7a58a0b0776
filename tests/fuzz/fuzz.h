#pragma once

#include "tests/support/testing.h"

/// Hands `read` each file of tests/fuzz/cases/<name>: valid samples, and whatever has once made it fail. Under
/// scripts/fuzz.sh libFuzzer then goes on from those files. Called from a test, a reader can have any fixture.
void Fuzz(const QString& name, const std::function<void(const QByteArray& bytes)>& read);
