#include "screens/framework/base/form_container_base.h"

#include "controls/drawing/widget_look.h"
#include "core/host/host_link.h"
#include "core/params/words.h"
#include "platform/text.h"
#include "screens/framework/base/title_bar.h"

#include <QScreen>

namespace {

constexpr int LAST_GRADIENT_DIRECTION = 9;

} // namespace

TfrmContainerBase::TfrmContainerBase()
    : pnlDummyTitle(MakeControl<TitleBar>("pnlDummyTitle"))
    , pl_Container(MakeControl<TQ7Panel>("pl_Container"))
    , Q7Container(MakeContainer("Q7Container", DEFAULT_FRAME_WIDTH))
{
    setWindowTitle("ContainerBase-Form");
    pl_Container->SetFlated(true);
    pl_Container->SetBorderColor(clWhite);
    Q7Container->SetColor(clBtnFace);
    Fill(pl_Container, Q7Container);
    Fill(this, pnlDummyTitle, 0);
    Fill(this, pl_Container);
    pnlDummyTitle->hide();

    connect(pnlDummyTitle, &TitleBar::CloseClicked, this, &QWidget::close);
    connect(pnlDummyTitle, &TitleBar::MaximizeToggled, this, &TfrmContainerBase::ToggleMaximized);
}

void TfrmContainerBase::SetTitleCaption(const QString& text)
{
    pnlDummyTitle->SetTitle(text);
}

void TfrmContainerBase::InitForm()
{
    TfrmBase::InitForm();
    BeforeTitleInit();
    if (SkinnedTitle)
        InitTitle();
}

void TfrmContainerBase::PrepareForm()
{
    TfrmBase::PrepareForm();
    if (!SkinnedTitle)
        pl_Container->SetBevelOuter(bvNone);
}

void TfrmContainerBase::ApplySkinColors()
{
    if (!HostSkin)
        return;
    if (TitleBar* title = pnlDummyTitle; TagOf(title) != TAG_OWN_COLORS) {
        const int direction = HostSkin->GetInteger("form.title.gradientdirection", 0);
        if (direction >= 0 && direction <= LAST_GRADIENT_DIRECTION)
            title->SetGradientDirection(static_cast<TGradientDirection>(direction));
        if (const Color text = HostSkin->GetColor("form.title.text", clNone); text != clNone)
            SetFontColor(title, text);
        title->SetGradientColorStart(HostSkin->GetColor("form.title.panel.start", title->GetGradientColorStart()));
        title->SetGradientColorStop(HostSkin->GetColor("form.title.panel.stop", title->GetGradientColorStop()));
    }
    if (TagOf(Q7Container) != TAG_OWN_COLORS)
        Q7Container->SetColor(HostSkin->GetColor("form.window.frame", Q7Container->GetColor()));
    if (TagOf(pl_Container) != TAG_OWN_COLORS) {
        pl_Container->SetBorderColor(HostSkin->GetColor("form.bk.frame", pl_Container->GetBorderColor()));
        pl_Container->SetColor(HostSkin->GetColor("form.bk.panel", pl_Container->GetColor()));
    }
}

void TfrmContainerBase::InitTitle()
{
    SetBorderStyle(BorderStyle::None);
    pnlDummyTitle->show();
    ApplySkinColors();
    pnlDummyTitle->SetCanMaximize(CanMaximize);
    pnlDummyTitle->SetIconVisible(GetHostState().showIcon);
    SetTitleCaption(ReplaceWords(Trim(windowTitle())));
    connect(this, &QWidget::windowTitleChanged, this, [this](const QString& title) { SetTitleCaption(Trim(title)); });
}

void TfrmContainerBase::ToggleMaximized()
{
    if (!CanMaximize)
        return;
    maximized_ = !maximized_;
    if (maximized_)
        normalBounds_ = geometry();
    setGeometry(maximized_ ? screen()->availableGeometry() : normalBounds_);
    pnlDummyTitle->SetMaximized(maximized_);
}

TfrmTZPFormBase::TfrmTZPFormBase()
{
    setWindowTitle("投资品基类Form");
}
