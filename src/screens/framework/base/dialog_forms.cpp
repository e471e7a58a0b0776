#include "screens/framework/base/dialog_forms.h"

#include "controls/drawing/widget_look.h"
#include "platform/font.h"

#include <QPainter>

namespace {

constexpr int HEADER_HEIGHT = 46;
constexpr int BUTTON_BAR_HEIGHT = 41;
constexpr int SIDE_MARGIN = 12;
constexpr int LOGO_SIZE = 32;
constexpr QSize MODULE_BUTTON_SIZE(80, 27);
constexpr int MODULE_BUTTON_FONT_PIXELS = 13;
constexpr Color OK_COLOR = 0x5561FD;
constexpr Color CANCEL_COLOR = 0xBFBFBF;
constexpr Color CANCEL_FRAME_COLOR = 0x404040;

/// Three rising bars on a rounded tile.
QPixmap DrawLogo()
{
    QPixmap logo(LOGO_SIZE, LOGO_SIZE);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2D, 0x7D, 0xD2));
    painter.drawRoundedRect(logo.rect(), 6, 6);
    for (int bar = 0; bar < 3; ++bar)
        painter.fillRect(7 + 7 * bar, 17 - 5 * bar, 4, 8 + 5 * bar, Qt::white);
    return logo;
}

void StyleModuleButton(TQ7BitBtn* button, Color face, Color frame)
{
    button->setMinimumSize(MODULE_BUTTON_SIZE);
    button->setFont(FontSpec{.name = "微软雅黑", .size = -MODULE_BUTTON_FONT_PIXELS}.ToQFont());
    SetFontColor(button, clWhite);
    button->SetColor(face);
    button->SetFlatButtonColor(face);
    button->SetFrameColor(frame);
    button->SetFrameHotColor(frame);
    button->SetRoundStyle(false);
}

} // namespace

TfrmDialogFormBase::TfrmDialogFormBase()
    : PnlTop(MakeControl<FlatPanel>("PnlTop"))
    , lblFormKind(MakeLabel("lblFormKind", "对话框标题"))
    , lblFormSubKind(MakeLabel("lblFormSubKind", "子标题"))
    , Q7Container1(MakeContainer("Q7Container1", DEFAULT_FRAME_WIDTH))
    , PnlBottom(MakeControl<FlatPanel>("PnlBottom"))
    , btnOk(MakeButton("btnOk", "确 定",
                       [this] {
                           if (!Commit())
                               SetModalResult(mrNone);
                       }))
    , btnCancel(MakeButton("btnCancel", "取 消"))
    , buttonBar_(new QHBoxLayout(PnlBottom))
{
    SetBorderStyle(BorderStyle::Dialog);
    setWindowTitle("DialogBase-Form");
    LayOutHeader();

    btnOk->SetModalResult(mrOk);
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetCancel(true);
    SetTag(PnlBottom, TAG_NO_THEME);
    PnlBottom->setMinimumHeight(BUTTON_BAR_HEIGHT);
    PnlBottom->SetBorder(PanelBorder::Groove, sdTop);
    buttonBar_->setContentsMargins(SIDE_MARGIN, 6, SIDE_MARGIN, 8);
    buttonBar_->setSpacing(8);
    buttonBar_->addStretch();
    buttonBar_->addWidget(btnOk);
    buttonBar_->addWidget(btnCancel);

    Q7Container->SetFrameWidth(0);
    Fill(Q7Container, PnlTop, 0);
    Fill(Q7Container, Q7Container1);
    Fill(Q7Container, PnlBottom, 0);
}

void TfrmDialogFormBase::InitForm()
{
    TfrmContainerBase::InitForm();
    // The buttons were made before the work area's fields, but come after them.
    QWidgetList order;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (Q7Container1->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus))
            order = {widget};
    }
    // Qt takes the order for a ring, in which they follow the fields already, unless the form marks its start.
    setFocusPolicy(Qt::TabFocus);
    ChainTabOrder(order + WidgetsOf(buttonBar_));
    setFocusPolicy(Qt::NoFocus);
}

void TfrmDialogFormBase::AddBottomControl(QWidget* control)
{
    buttonBar_->insertWidget(leftControls_++, control);
}

void TfrmDialogFormBase::LayOutHeader()
{
    PnlTop->setFixedHeight(HEADER_HEIGHT);
    PnlTop->SetColor(clWhite);
    PnlTop->SetBorder(PanelBorder::Groove, sdBottom);
    lblFormKind->setFont(MakeFont("宋体", 10, {.bold = true}));
    SetFontColor(lblFormSubKind, clGrayText);
    QLabel* logo = MakeLabel("ImgLogo", {});
    logo->setPixmap(DrawLogo());

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(lblFormKind);
    texts->addWidget(lblFormSubKind);
    auto* row = new QHBoxLayout(PnlTop);
    row->setContentsMargins(SIDE_MARGIN, 4, SIDE_MARGIN, 4);
    row->addLayout(texts, 1);
    row->addWidget(logo);
}

TfrmTZPDialogFormBase::TfrmTZPDialogFormBase()
{
    SkinnedTitle = true;
    setWindowTitle("对话框");
    SetTag(Q7Container, TAG_NO_THEME);
    PnlTop->hide();
    Q7Container1->SetFrameWidth(2);
    Q7Container1->SetColor(BACK_COLOR);
    PnlBottom->SetBorder(PanelBorder::None);
    PnlBottom->SetColor(BACK_COLOR);
    StyleModuleButton(btnOk, OK_COLOR, OK_COLOR);
    StyleModuleButton(btnCancel, CANCEL_COLOR, CANCEL_FRAME_COLOR);
}
