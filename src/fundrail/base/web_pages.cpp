#include "fundrail/base/web_pages.h"

#include "fundrail/base/form_list.h"
#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/web_view.h"

#include <QScreen>
#include <QShortcut>

namespace fundrail {

namespace {

constexpr QSize BROWSER_SIZE(800, 600);

class TfrmWebBrowser : public WebView {
public:
    TfrmWebBrowser()
    {
        setObjectName("frmWebBrowser");
        setWindowTitle("浏览");
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        setAttribute(Qt::WA_DeleteOnClose);
        RegisterForm(this);
        resize(BROWSER_SIZE);
        move(screen()->availableGeometry().center() - rect().center());
        new QShortcut(Qt::Key_Escape, this, this, &QWidget::close);
    }
};

} // namespace

PostEncoding& PostCode()
{
    static PostEncoding encoding = PostEncoding::Utf8;
    return encoding;
}

void OpenInBrowser(TfrmNoneForm& form, const QString& address)
{
    if (!OpenWebAddress(address))
        form.ShowMsg(BAD_WEB_ADDRESS);
}

void OpenWebPage(TfrmNoneForm& form, const QString& address, PostEncoding encoding)
{
    const QString page = address.section(u'?', 0, 0);
    const QString parameters = address.section(u'?', 1);
    const QByteArray body = encoding == PostEncoding::Utf8 ? parameters.toUtf8() : ToCodePage(parameters);
    auto browser = std::make_unique<TfrmWebBrowser>();
    if (!IsWebAddress(page) || !(parameters.isEmpty() ? browser->Navigate(page) : browser->Post(page, body))) {
        form.ShowMsg(BAD_WEB_ADDRESS);
        return;
    }
    browser.release()->show();
}

} // namespace fundrail
