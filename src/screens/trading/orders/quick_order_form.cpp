/*
 * Runs the single quick order window, from typed ware code to placed order. The window registers
 * itself in `PopOrderWindow`, where the free functions at the end find it through `Instance`.
 * Choosing a ware or a side leads to `LoadWare`, which fills in price and quantity through
 * `input_`; `Commit` then takes the checked order from there. Showing the window hides the order
 * pane, and `done` brings the pane back and stores the position.
 */
#include "screens/trading/orders/quick_order_form.h"

#include "controls/input/handlers.h"
#include "core/host/host_link.h"
#include "core/messages/module_messages.h"
#include "core/params/words.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "screens/framework/base/builders.h"

#include <QApplication>
#include <QScreen>

namespace {

constexpr QSize WINDOW_SIZE(786, 60);
constexpr Color BACK_COLOR = 0xF6F3EC;
constexpr char POSITION_SECTION[] = "PopDownOrderForm";

IniFile PositionFile()
{
    // The name is joined on without a separator, so `Root` has to end with one.
    return IniFile(GetSelfParams().Paths.User.Root + "Default.ini");
}

TfrmVQPopDownOrder* Instance()
{
    // Gives null both when no window is registered and when the registered one is of another
    // class.
    return qobject_cast<TfrmVQPopDownOrder*>(PopOrderWindow);
}

/// What the quick window stands in for: the order pane, or the host's window when it has nothing else.
void ShowOrderPane(bool shown)
{
    if (GetHostState().layout != HostLayout::NoMarketPane)
        SendModuleCommand(MainFormWindow, NOTIFY_LAYOUT, shown ? 1 : 0);
    else if (const auto* mainForm = qobject_cast<QWidget*>(MainFormWindow))
        mainForm->window()->setVisible(shown);
}

} // namespace

// `input_` is built from the edits, so it must stay declared after them in the class: members are
// initialized in the order of declaration.
TfrmVQPopDownOrder::TfrmVQPopDownOrder()
    : cmbWareID_(MakeControl<TQ7ComboBox>("cmbWareID", "商品代码"))
    , cmbBS_(MakeControl<TQ7ComboBox>("cmbBS"))
    , edtPrice_(MakeControl<TQ7NumericEdit>("edtPrice", "委托价格"))
    , edtNum_(MakeControl<TQ7NumericEdit>("edtNum", "委托数量"))
    , edtUser_(MakeControl<TQ7Edit>("edtUser", "客户代码"))
    , input_(cmbWareID_, edtPrice_, edtNum_, WareQueryKind::Spot)
{
    setWindowTitle("快速下单");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumSize(WINDOW_SIZE);
    SetTag(Q7Container, TAG_OWN_COLORS);
    Q7Container->SetColor(BACK_COLOR);
    Q7Container->SetFrameWidth(0);

    auto* row = new QHBoxLayout(Q7Container);
    row->setContentsMargins(8, 3, 8, 3);
    AddField(row, edtUser_);
    AddField(row, cmbWareID_);
    row->addWidget(cmbBS_);
    AddField(row, edtPrice_);
    AddField(row, edtNum_);
    row->addWidget(MakeButton("btnCommit", "提 交", [this] { guard_.Run([this] { Commit(); }); }));
    // The client code is for reading only. It takes no focus and is left out of the arrow key
    // links below.
    edtUser_->SetReadOnly(true);
    edtUser_->setFocusPolicy(Qt::NoFocus);
    cmbBS_->SetStyle(csDropDownList);
    cmbBS_->SetTabOnEnter(true);

    LinkByArrowKeys({cmbWareID_, cmbBS_, edtPrice_, edtNum_});
    PickByDigitKeys(cmbBS_);
    connect(cmbWareID_, &TQ7ComboBox::OnChange, this, &TfrmVQPopDownOrder::WareTyped);
    connect(cmbBS_, &TQ7ComboBox::OnChange, this, [this] {
        if (std::exchange(input_.side, SideOfCode(cmbBS_->GetValue())) != input_.side)
            LoadWare();
    });
    for (TQ7ComboBox* box : {cmbWareID_, cmbBS_}) {
        connect(EventsOf(box), &ControlEvents::OnExit, this, [this] {
            // Not on the way to the commit: the trader sends the price that was there when the button was pressed.
            if (!qobject_cast<QAbstractButton*>(focusWidget()))
                LoadWare();
        });
    }
}

void TfrmVQPopDownOrder::InitForm()
{
    TfrmTZPFormBase::InitForm();
    PopOrderWindow = this;
    edtUser_->SetText(GetParams().User.TraderID);
    FillSides();
    FillWareCodes();
}

void TfrmVQPopDownOrder::PrepareForm()
{
    TfrmTZPFormBase::PrepareForm();
    SetTitleCaption(ReplaceWords("    快速下单"));
    // Comes before the centring, which reads `width()` and `height()`. In a work area of 1920 by
    // 1040 at 0,0, a window of 786 by 60 gets (1134, 980) / 2, which is 567,490.
    resize(WINDOW_SIZE);

    const QRect workArea = screen()->availableGeometry();
    const QPoint centred = workArea.topLeft() + QPoint(workArea.width() - width(), workArea.height() - height()) / 2;
    const IniFile file = PositionFile();
    // Each coordinate falls back to the centred one when its key is missing. A partial overlap
    // with the joined area of the screens is enough to keep the stored place.
    const QPoint stored(file.ReadInteger(POSITION_SECTION, "Left", centred.x()),
                        file.ReadInteger(POSITION_SECTION, "Top", centred.y()));
    // Its screen may have gone, and it must not hide the host while it is out of reach itself.
    move(screen()->virtualGeometry().intersects({stored, size()}) ? stored : centred);
    input_.Focus(OrderField::Ware);
}

void TfrmVQPopDownOrder::done(int result)
{
    TfrmTZPFormBase::done(result);
    RunHandler([this] {
        // Done before the file is touched, so trouble with saving cannot leave the pane hidden. A
        // failed save goes to the log and does not disturb the trader.
        ShowOrderPane(true);
        IniFile file = PositionFile();
        file.WriteInteger(POSITION_SECTION, "Left", x());
        file.WriteInteger(POSITION_SECTION, "Top", y());
        if (QString reason; !file.Save(&reason))
            TLogsClass::WriteDailyError(reason);
    });
}

void TfrmVQPopDownOrder::FormActivated()
{
    // Coming back from a modal box is not a fresh start: the flag is used up and focus and figures
    // stay as they were. On other activations the figures are loaded again and focus goes to the
    // ware.
    if (std::exchange(coveredByBox_, false))
        return;
    LoadWare();
    input_.Focus(OrderField::Ware);
}

void TfrmVQPopDownOrder::FormDeactivated()
{
    // A box opening over the window is already the active modal widget when the window loses
    // activation, which tells it from a switch to another window.
    coveredByBox_ = QApplication::activeModalWidget() != nullptr;
}

void TfrmVQPopDownOrder::FormKeyDown(KeyStroke& key)
{
    TfrmTZPFormBase::FormKeyDown(key);
    if (key.Is(Qt::Key_Escape)) {
        key.Swallow();
        close();
    }
}

void TfrmVQPopDownOrder::FillSides()
{
    std::vector<TDictItem> sides = GetSelfParams().StringXML.GetCodes("BSFlagEx");
    if (sides.empty())
        sides = {{SideCode(Side::Buy), "0.买入"}, {SideCode(Side::Sell), "1.卖出"}};
    for (const TDictItem& side : sides)
        cmbBS_->AddItemValue(side.Desc, side.Code);
    cmbBS_->SetItemIndex(0);
    // Read back from the box, since the first entry of the dictionary decides the starting side.
    input_.side = SideOfCode(cmbBS_->GetValue());
}

void TfrmVQPopDownOrder::FillWareCodes()
{
    // Here the code is the item's text and the name its value; for the sides the code is the
    // value.
    for (const TWareInfoRcd* ware : AllowedWares())
        cmbWareID_->AddItemValue(ware->WareID, ware->WareName);
}

void TfrmVQPopDownOrder::WareTyped()
{
    const QString wareId = input_.ListedWare();
    // An empty code is remembered too. Typing a code, clearing it and typing it again therefore
    // loads the ware a second time, while a change that leads to the same ware does nothing.
    if (std::exchange(typedWare_, wareId) == wareId || wareId.isEmpty())
        return;
    input_.Choose(wareId);
    LoadWare();
}

void TfrmVQPopDownOrder::LoadWare()
{
    const QString wareId = input_.ListedWare();
    if (wareId.isEmpty())
        return;
    // When loading fails, the figures of the ware before must not stay beside the new code.
    if (!input_.Load(wareId, "0"))
        return input_.ForgetFigures();
    input_.ApplyDefaultPrice();
    input_.ApplyNumKind(DefaultNumKind(input_.side));
}

void TfrmVQPopDownOrder::Commit()
{
    // `PlaceOrder` shows its result in a box, and the window may be destroyed meanwhile, so
    // `input_` is touched only while `alive` holds. An outcome other than placed or failed leaves
    // the input as it is.
    const QPointer alive = this;
    const std::optional<Order> order = input_.CheckedOrder();
    if (!order)
        return;
    const OrderOutcome outcome = PlaceOrder(SpotTicket(*order), ResultBox::Always);
    if (alive && outcome == OrderOutcome::Placed)
        input_.AfterOrder();
    else if (alive && outcome == OrderOutcome::Failed)
        input_.AfterFailure();
}

void ShowPopDownOrder()
{
    // Ownership is released here: the window outlives its closing, and `FreePopDownOrder` deletes
    // it.
    TfrmVQPopDownOrder* form = Instance() ? Instance() : CreateForm<TfrmVQPopDownOrder>().release();
    form->show();
    ShowOrderPane(false);
    form->raise();
    form->activateWindow();
}

void HidePopDownOrder()
{
    // Hiding does not pass through `done`, so the pane is left alone and the position is not
    // stored.
    if (TfrmVQPopDownOrder* form = Instance())
        form->hide();
}

void ClosePopDownOrder()
{
    // A window that is hidden already is skipped, as `done` would show the order pane again.
    if (TfrmVQPopDownOrder* form = Instance(); form && !form->isHidden())
        form->reject();
}

void FreePopDownOrder()
{
    // Closing first lets `done` do its work while the object still exists.
    ClosePopDownOrder();
    delete Instance();
}
