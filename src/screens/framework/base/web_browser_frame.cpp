#include "screens/framework/base/web_browser_frame.h"

#include <QContextMenuEvent>
#include <QMenu>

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

void TFrameWebBrowserBase::Navigate(const QString& address)
{
    address_ = address;
    WebBrowser->show();
    WebBrowser->Navigate(address);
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
    if (!address_.isEmpty())
        WebBrowser->Navigate(address_);
}
