#include "screens/framework/base/web_browser_frame.h"

#include "core/params/texts.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

constexpr char BAD_WEB_ADDRESS[] = "m2160";

} // namespace

TFrameWebBrowserBase::TFrameWebBrowserBase()
    : WebBrowser(MakeControl<WebView>("WebBrowser"))
    , popMenu(new QMenu(this))
{
    auto* back = MakeControl<FlatPanel>("pnlBack");
    back->SetBorder(PanelBorder::Flat);
    back->SetColor(clWhite);
    Fill(back, WebBrowser);
    Fill(Q7Container, back);

    popMenu->setObjectName("popMenu");
    QAction* reload = popMenu->addAction("刷新", this, &TFrameWebBrowserBase::Reload);
    reload->setObjectName("N1");
    reload->setShortcut(Qt::Key_F5);
    reload->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(reload);

    connect(WebBrowser, &WebView::LoadFinished, this,
            [this] { WebBrowser->RunScript("if (document.body) document.body.style.borderStyle = 'none'"); });
}

bool TFrameWebBrowserBase::Navigate(const QString& address)
{
    if (!WebBrowser->Navigate(address)) {
        ShowError(BadWebAddressText(address));
        return false;
    }
    address_ = address;
    file_ = false;
    WebBrowser->show();
    return true;
}

void TFrameWebBrowserBase::ShowFile(const QString& path)
{
    address_ = path;
    file_ = true;
    WebBrowser->show();
    WebBrowser->ShowFile(path);
}

void TFrameWebBrowserBase::ShowBlank()
{
    // Loading an empty page would start the engine for every frame, also for those that never show one.
    address_.clear();
    WebBrowser->hide();
}

void TFrameWebBrowserBase::InitFrame()
{
    TFrameContainerBase::InitFrame();
    ShowBlank();
}

void TFrameWebBrowserBase::contextMenuEvent(QContextMenuEvent* event)
{
    popMenu->popup(event->globalPos());
}

void TFrameWebBrowserBase::Reload()
{
    if (address_.isEmpty())
        return;
    if (file_)
        WebBrowser->ShowFile(address_);
    else
        (void)WebBrowser->Navigate(address_);
}

QString BadWebAddressText(const QString& address)
{
    return MessageText(BAD_WEB_ADDRESS, address);
}
