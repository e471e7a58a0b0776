#pragma once

#include "screens/framework/base/dock_form_base.h"

class WebView;

/// A drop-down web page, which hands a choice back by navigating to an address of an agreed scheme.
class TfrmMap : public TfrmDockFormBase {
    Q_OBJECT

public:
    explicit TfrmMap(const QString& scheme);

    /// An http or https address. Any other is refused with a message, and the answer is false.
    bool Navigate(const QString& address);

signals:
    /// An address of the scheme, as the page gave it. It need not be a valid URL.
    void OnNavigate(const QString& address);

protected:
    /// Keeps the earlier page out of sight and out of reach until the next one has arrived.
    virtual void ClearPage();

private:
    WebView* const WB;
};
