#pragma once

// A bank's web pages. Their addresses come from the server, so nothing but http and https is opened; for any other
// address the form shows `BAD_WEB_ADDRESS`.

#include "fundrail/base/none_form.h"

namespace fundrail {

inline constexpr char BAD_WEB_ADDRESS[] = "网银地址配置错误!";

enum class PostEncoding { CodePage, Utf8 };

/// UTF-8 until a funds window has read [system] Post_Code.
PostEncoding& PostCode();

/// In the user's own browser.
void OpenInBrowser(TfrmNoneForm& form, const QString& address);

/// In a window of the library, which stays until it is closed. What follows the first "?" is posted as a form.
void OpenWebPage(TfrmNoneForm& form, const QString& address, PostEncoding encoding);

} // namespace fundrail
