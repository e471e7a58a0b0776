#include "screens/framework/dialogs/map_form.h"

#include "controls/input/handlers.h"
#include "platform/web_view.h"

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

void TfrmMap::Navigate(const QString& address)
{
    ClearPage();
    WB->Navigate(address);
}

void TfrmMap::ClearPage()
{
    WB->hide();
}
