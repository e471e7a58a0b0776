#pragma once

#include "platform/web_view.h"
#include "screens/framework/base/frame_container_base.h"

class QMenu;

/// A web page with the module's own context menu.
class TFrameWebBrowserBase : public TFrameContainerBase {
    Q_OBJECT

public:
    TFrameWebBrowserBase();

    /// An http or https address, such as one from the exchange's settings. Any other is refused with a message, and the
    /// answer is false.
    bool Navigate(const QString& address);
    /// A page of the module's own, from a local file.
    void ShowFile(const QString& path);
    virtual void ShowBlank();

    WebView* const WebBrowser;
    QMenu* const popMenu;

protected:
    void InitFrame() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Reload();

    QString address_;
    bool file_ = false;
};

/// The message for an address that is no web address, which `ShowError` takes.
QString BadWebAddressText(const QString& address);
