#pragma once

// Secrets in a settings file, which only the user who wrote them can read.

#include <QString>

namespace fundrail {

/// "enc1:" and base64. Raises an `Error` when the user's key can be neither read nor created.
QString ProtectSecret(const QString& secret);

/// A text without that mark is a secret from an older file. One that cannot be decrypted reads as empty.
QString UnprotectSecret(const QString& stored);

} // namespace fundrail
