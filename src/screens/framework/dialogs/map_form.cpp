#include "screens/framework/dialogs/map_form.h"

#include "controls/input/handlers.h"
#include "core/params/texts.h"
#include "platform/web_view.h"
#include "screens/framework/base/web_browser_frame.h"

namespace {

constexpr QSize FORM_SIZE(800, 600);

} // namespace

TfrmMap::TfrmMap(const QString& scheme)
    : WB(MakeControl<WebView>("WB"))
{
    setWindowTitle("地图");
    resize(FORM_SIZE);
    Fill(this, WB);
    WB->InterceptSchemes({scheme});
    connect(WB, &WebView::LoadFinished, WB, &QWidget::show);
    connect(WB, &WebView::Intercepted, this,
            [this](const QString& address) { Fire(this, &TfrmMap::OnNavigate, address); });
}

bool TfrmMap::Navigate(const QString& address)
{
    ClearPage();
    if (WB->Navigate(address))
        return true;
    ShowError(BadWebAddressText(address));
    return false;
}

void TfrmMap::ClearPage()
{
    WB->hide();
}
