#pragma once

#include "platform/web_view.h"
#include "screens/framework/base/frame_container_base.h"

class QMenu;

/// A web page with the module's own context menu.
class TFrameWebBrowserBase : public TFrameContainerBase {
    Q_OBJECT

public:
    TFrameWebBrowserBase();

    /// An http, https or file address, or a local file's path.
    void Navigate(const QString& address);
    virtual void ShowBlank();

    WebView* const WebBrowser;
    QMenu* const popMenu;

protected:
    void InitFrame() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Reload();

    QString address_;
};
