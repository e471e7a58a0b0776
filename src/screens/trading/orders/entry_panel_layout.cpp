// The entry panel's controls and its looks.

#include "screens/trading/orders/entry_panel.h"

#include "controls/drawing/widget_look.h"
#include "controls/input/handlers.h"
#include "core/params/words.h"
#include "platform/font.h"
#include "screens/framework/base/builders.h"
#include "screens/trading/orders/hover_border.h"
#include "screens/trading/orders/lock_menus.h"
#include "screens/trading/orders/spin_buttons.h"

#include <QApplication>

namespace {

constexpr int PANEL_WIDTH = 244;
constexpr int CAPTION_WIDTH = 66;
constexpr int ROW_HEIGHT = 28;
constexpr int SMALL_BUTTON_WIDTH = 24;
constexpr int BUTTON_HEIGHT = 28;
constexpr int DROP_DOWN_ROWS = 12;

Color ColorOf(Side side)
{
    return side == Side::Buy ? clRed : clBlue;
}

/// A row whose value cell holds these controls.
void AddRow(QBoxLayout* rows, TQ7LabelGrid* row, const QWidgetList& controls)
{
    row->SetCaptionWidth(CAPTION_WIDTH);
    // The rows touch, so each one after the first leaves out its top line and uses the bottom line
    // of the row above. Otherwise the lines would double.
    row->SetFrameSides(rows->isEmpty() ? ALL_SIDES : ALL_SIDES & ~sdTop);
    row->setFixedHeight(ROW_HEIGHT);
    auto* cell = new QHBoxLayout(row);
    cell->setContentsMargins(3, 2, 2, 2);
    cell->setSpacing(2);
    // The first control takes all the spare width, and the ones after it keep their own: in the
    // price row the edit grows while its buttons stay at the right.
    for (QWidget* control : controls)
        cell->addWidget(control, cell->isEmpty() ? 1 : 0);
    rows->addWidget(row);
}

TQ7BitBtn* MakeSmallButton(const QString& name, const QString& caption)
{
    TQ7BitBtn* button = MakeButton(name, caption);
    button->setFixedWidth(SMALL_BUTTON_WIDTH);
    // The height comes from the row, not from the button's own hint, which could be too tall for
    // it.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // A click leaves the focus in the edit, so typing can go on after a step or a lock.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// Members are built in the order of their declaration, and input_ needs the code box and the two
// edits, so these have to stay declared before it. The clear button's handler names input_
// earlier, which works because it runs only on a click.
TVQFrameCommand::TVQFrameCommand(WareQueryKind queryKind)
    : pnlDown(MakeControl<FlatPanel>("pnlDown"))
    , lblHint(MakeLabel("lblHint", "买入商品"))
    , cmbWareID(MakeControl<TQ7ComboBox>("cmbWareID"))
    , edtPrice(MakeControl<TQ7NumericEdit>("edtPrice"))
    , edtNum(MakeControl<TQ7NumericEdit>("edtNum"))
    , lbgPrice(MakeControl<TQ7LabelGrid>("lbgPrice", "买入价格"))
    , lbgOldNum(MakeControl<TQ7LabelGrid>("lbgOldNum", "可买数量"))
    , lbgNum(MakeControl<TQ7LabelGrid>("lbgNum", "买入数量"))
    , btnCommit(MakeButton("btnCommit", "买入"))
    , btnClear(MakeButton("btnClear", "重填", [this] { ClearInput(); }))
    , input_(cmbWareID, edtPrice, edtNum, queryKind)
    , cmbWareName_(MakeControl<TQ7ComboBox>("cmbWareName"))
    , cmbDB_(MakeControl<TQ7ComboBox>("cmbDB"))
    , lbgWareID_(MakeControl<TQ7LabelGrid>("lbgWareID", "商品代码"))
    , lbgWareName_(MakeControl<TQ7LabelGrid>("lbgWareName", "商品名称"))
    , lblOldNumUnit_(MakeLabel("lblOldNumUnit", {}))
    , lblNumUnit_(MakeLabel("lblNumUnit", {}))
    , spPrice_(MakeControl<SpinButtons>("sp_Price"))
    , spNum_(MakeControl<SpinButtons>("sp_Num"))
    , btnPrice_(MakeSmallButton("btnPrice", "限"))
    , btnLockPrice_(MakeSmallButton("btnLockPrice", "锁"))
    , btnLockNum_(MakeSmallButton("btnLockNum", "锁"))
    , pmS_(new PriceLockMenu(Side::Buy, this))
    , pmB_(new PriceLockMenu(Side::Sell, this))
    , pmN_(new QuantityLockMenu(this))
{
    cmbDB_->SetStyle(csDropDownList);
    // The only choice, preselected. LayOut hides the box, but its value still goes along with
    // every request for figures.
    cmbDB_->AddItemValue("0.全额货款", "0");
    cmbDB_->SetItemIndex(0);
    edtPrice->SetDisplayFormat("0.##");
    edtPrice->Clear();
    LayOut();
    // Handlers are bound after the initial values are set, so those changes set off no load and no
    // signal.
    BindWareBoxes();
    BindEdits();
    BindLocks();
    // Watches the whole application, because the focus may leave for a widget this panel knows
    // nothing of. With the panel as context, the connection ends when the panel is destroyed.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { RunHandler([&] { FollowFocus(now); }); });
}

void TVQFrameCommand::LayOut()
{
    setMinimumWidth(PANEL_WIDTH);
    // Giving the focus to the panel puts the cursor in the code box.
    setFocusProxy(cmbWareID);
    Q7Container->SetFrameWidth(0);
    Fill(Q7Container, pnlDown);
    pnlDown->SetBorder(PanelBorder::Flat);
    lblHint->setFont(MakeFont("宋体", 11, {.bold = true}));
    ShowBorderOnHover(lblHint);

    auto* column = new QVBoxLayout(pnlDown);
    column->setContentsMargins(4, 3, 4, 4);
    column->setSpacing(4);
    column->addWidget(lblHint, 0, Qt::AlignHCenter);

    auto* rows = new QVBoxLayout;
    column->addLayout(rows);
    rows->setSpacing(0);
    auto* guarantee = MakeControl<TQ7LabelGrid>("lbgDB", "担保方式");
    AddRow(rows, lbgWareID_, {cmbWareID});
    AddRow(rows, lbgWareName_, {cmbWareName_});
    AddRow(rows, guarantee, {cmbDB_});
    AddRow(rows, lbgPrice, {edtPrice, spPrice_, btnPrice_, btnLockPrice_});
    AddRow(rows, lbgOldNum, {lblOldNumUnit_});
    AddRow(rows, lbgNum, {edtNum, lblNumUnit_, spNum_, btnLockNum_});
    // Hidden but kept, because other code still uses them: LoadWare writes the unit label and
    // reads the box, and ToggleMarketOrder sets the button's caption.
    for (QWidget* unused : QWidgetList{guarantee, cmbDB_, btnPrice_, lblOldNumUnit_})
        unused->hide();
    for (TQ7ComboBox* box : {cmbWareID, cmbWareName_})
        box->SetDropDownCount(DROP_DOWN_ROWS);
    lbgOldNum->SetValue("0");
    lbgOldNum->SetValueMargin(4);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    column->addStretch();
    btnCommit->setFont(MakeFont("宋体", 10, {.bold = true}));
    buttons->addWidget(btnCommit, 2);
    buttons->addWidget(btnClear, 1);
    for (TQ7BitBtn* button : {btnCommit, btnClear}) {
        button->setMinimumHeight(BUTTON_HEIGHT);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void TVQFrameCommand::SetSide(Side side)
{
    // Set first, since PaintBorder at the end reads the side back. The available quantity still
    // belongs to the old side until the ware is loaded again.
    input_.side = side;
    const bool buys = side == Side::Buy;
    lblHint->setText(ReplaceWords(buys ? "买入商品" : "卖出商品"));
    lbgPrice->SetCaption(ReplaceWords(buys ? "买入价格" : "卖出价格"));
    lbgOldNum->SetCaption(ReplaceWords(buys ? "可买数量" : "可卖数量"));
    lbgNum->SetCaption(ReplaceWords(buys ? "买入数量" : "卖出数量"));
    btnCommit->SetCaption(SideWord(side));
    for (QWidget* control : QWidgetList{lblHint, lbgWareID_, lbgWareName_, lbgPrice, lbgOldNum, lbgNum, btnCommit})
        SetFontColor(control, ColorOf(side));
    // A focused panel's border has the colour of the side, so it has to be painted anew when the
    // side changes.
    PaintBorder();
}

// Acts only when the focus crosses the panel's edge. Moving from the code box to the price edit
// compares true with true and returns; moving on to a neighbouring panel compares false with true
// and switches the mark off. A null widget means that the application has lost the focus, and the
// mark then stays.
void TVQFrameCommand::FollowFocus(const QWidget* focused)
{
    // Boxes, menus and other windows only borrow the focus.
    if (!focused || focused->window() != window() || isAncestorOf(focused) == showsFocus_)
        return;
    showsFocus_ = !showsFocus_;
    PaintBorder();
    // Emitted on the way in only; leaving the panel just repaints the border.
    if (showsFocus_)
        emit OnEnter();
}

void TVQFrameCommand::PaintBorder()
{
    // Without the focus, the border takes the panel's own colour and so blends into it.
    pnlDown->SetFlatColor(showsFocus_ ? ColorOf(GetSide()) : pnlDown->GetColor());
}
