#include "screens/framework/market/keyboard_spirit_form.h"

#include "controls/edits/edit.h"
#include "controls/edits/field_layout.h"
#include "controls/lists/image_button.h"
#include "platform/font.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/flat_panel.h"
#include "screens/framework/market/market_icons.h"

#include <QListView>
#include <QMouseEvent>
#include <QStringListModel>

namespace {

constexpr char CAPTION[] = "键盘精灵";
constexpr QSize SIZE(215, 192);
constexpr int CAPTION_HEIGHT = 22;
constexpr int MARGIN = 4;
constexpr Color PANEL_COLOR = 0x3E342C;

} // namespace

TFrmKeyBoardSpirit::TFrmKeyBoardSpirit(TMarketManageClass& manager)
    : spirit_(manager)
    , edtKey(MakeControl<TQ7Edit>("edtKey"))
    , lstWare(MakeControl<QListView>("lstWare"))
    , matches_(new QStringListModel(this))
{
    setWindowTitle(CAPTION);
    setWindowFlags(Qt::Popup);
    SetBorderStyle(BorderStyle::None);
    // The click that dismisses the wizard must not go on to an order button.
    setAttribute(Qt::WA_NoMouseReplay);
    setFixedSize(SIZE);
    Fill(this, MakeCaptionBar(), 0);
    Fill(this, MakeBody());

    connect(edtKey, &TQ7Edit::OnChange, this, &TFrmKeyBoardSpirit::Search);
    EventsOf(edtKey)->onKeyPress.Add(this, [this](const QChar& key) {
        if (IsPrintable(key) && !edtKey->hasSelectedText())
            edtKey->end(false);
    });
    connect(lstWare, &QListView::doubleClicked, this, &TFrmKeyBoardSpirit::Accept);
    connect(this, &QDialog::finished, this, [this](int result) {
        if (result == mrOk)
            emit OnChosen(spirit_.GetWare(GetSelectedIndex()));
    });
}

void TFrmKeyBoardSpirit::Open(QChar first)
{
    spirit_.LoadWares(lstWare->fontMetrics());
    edtKey->SetText(UpperCase(first));
    Search();
    edtKey->setFocus();
    edtKey->end(false);
    show();
}

void TFrmKeyBoardSpirit::FormKeyDown(KeyStroke& key)
{
    switch (key.key) {
    case Qt::Key_Return:
        Accept();
        break;
    case Qt::Key_Up:
        Select(GetSelectedIndex() - 1);
        break;
    case Qt::Key_Down:
        Select(GetSelectedIndex() + 1);
        break;
    case Qt::Key_Backspace:
        edtKey->end(false);
        edtKey->backspace();
        break;
    default:
        return TfrmBase::FormKeyDown(key);
    }
    key.Swallow();
}

QWidget* TFrmKeyBoardSpirit::MakeCaptionBar()
{
    auto* bar = MakeControl<FlatPanel>("pnl1");
    bar->SetColor(PANEL_COLOR);
    bar->setFixedHeight(CAPTION_HEIGHT);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(MARGIN + 2, 0, MARGIN, 0);

    auto* title = AddControl<QLabel>(row, "lbl1", CAPTION, 1);
    title->setFont(MakeFont("宋体", -13));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetFontColor(title, clWhite);

    auto* close = AddControl<THbImage>(row, "YkImage1");
    close->SetGlyph(CloseIcon());
    close->setFixedSize(CloseIcon().size());
    close->SetTransparent(true);
    close->SetCancel(true);
    close->SetModalResult(mrCancel);

    connect(EventsOf(bar), &ControlEvents::OnMouseDown, this,
            [this](const QMouseEvent& event) { grabbedAt_ = event.globalPosition().toPoint() - pos(); });
    connect(EventsOf(bar), &ControlEvents::OnMouseMove, this, [this](const QMouseEvent& event) {
        if (event.buttons() & Qt::LeftButton)
            move(event.globalPosition().toPoint() - grabbedAt_);
    });
    return bar;
}

QWidget* TFrmKeyBoardSpirit::MakeBody()
{
    edtKey->SetCharCase(ecUpperCase);
    edtKey->SetAutoSelect(false);
    edtKey->setFont(MakeFont("黑体", -14));
    lstWare->setModel(matches_);
    lstWare->setUniformItemSizes(true);
    lstWare->setFrameShape(QFrame::NoFrame);
    lstWare->setEditTriggers(QListView::NoEditTriggers);
    lstWare->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every key is the edit's, also after a click in the list.
    lstWare->setFocusPolicy(Qt::NoFocus);

    auto* body = MakeControl<FlatPanel>("pnl2");
    body->SetColor(PANEL_COLOR);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(MARGIN, 0, MARGIN, MARGIN);
    column->setSpacing(MARGIN);
    column->addWidget(edtKey);
    column->addWidget(lstWare, 1);
    return body;
}

void TFrmKeyBoardSpirit::Search()
{
    if (edtKey->GetText().isEmpty())
        return SetModalResult(mrCancel);
    spirit_.Search(edtKey->GetText());
    QStringList texts;
    for (int index = 0; index < spirit_.GetCount(); ++index)
        texts.append(spirit_.GetText(index));
    matches_->setStringList(texts);
    Select(0);
}

int TFrmKeyBoardSpirit::GetSelectedIndex() const
{
    return lstWare->currentIndex().row();
}

void TFrmKeyBoardSpirit::Select(int index)
{
    if (index >= 0 && index < matches_->rowCount())
        lstWare->setCurrentIndex(matches_->index(index));
}

void TFrmKeyBoardSpirit::Accept()
{
    if (GetSelectedIndex() >= 0)
        SetModalResult(mrOk);
}
