#pragma once

// The functions that the two libraries export. A host finds them by name and calls them on its interface thread; what
// `QLibrary::resolve` finds is cast to `decltype(&OpenFundrail)`, a pointer to the declared function.

#include <QtGlobal>

#include <cstdint>

class IHostApplication;
class QObject;
class QString;
class QWidget;

/// What `InterfaceVersion` answers in a library that was built for this contract.
inline constexpr char INTERFACE_VERSION[] = "1.0.20";

/// The p2 of the `WM_COPYDATA` message with which Fundrail asks before it moves funds. A result of 0 approves.
inline constexpr std::intptr_t FUNDRAIL_VERIFY = 1911;

extern "C" {

// Quillon

Q_DECL_EXPORT void InterfaceVersion(QString* version);

/// The library registers its module object with `host`, which must outlive it. `value` is ignored.
Q_DECL_EXPORT void InitModule(IHostApplication* host, int value);

// Fundrail. Texts are zero-terminated, in code page 936.

/// Logs in to the given server. Returns when the library's windows have closed.
Q_DECL_EXPORT void OpenFundrail(QWidget* hostWindow, const char* serverHost, int serverPort, const char* userName);

/// The same with the servers of "Bank.ini".
Q_DECL_EXPORT void OpenFundrailEx(QWidget* hostWindow, const char* userName);

/// Registers the window that approves funds movements, and the text shown when it refuses. Null registers none, so that
/// every movement is allowed; a window that has been destroyed since it was registered allows none.
Q_DECL_EXPORT void SetFundrailVerify(QObject* window, const char* refusalText);

Q_DECL_EXPORT void CloseAllForm();
}
