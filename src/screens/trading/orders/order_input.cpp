#include "screens/trading/orders/order_input.h"

#include "controls/input/control_events.h"
#include "core/params/texts.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "platform/text.h"
#include "screens/framework/base/dialog_inputs.h"
#include "screens/framework/base/value_table.h"

namespace {

// The values of the setting OrderInterfaceInit.
constexpr int CLEAR_AFTER_ORDER = 0;
constexpr int KEEP_AFTER_ORDER = 1;

bool ClearsInput()
{
    return GetSelfParams().ConfigEx.OrderInterfaceInit == CLEAR_AFTER_ORDER;
}

bool IsDigit(const KeyStroke& key)
{
    return key.key >= Qt::Key_0 && key.key <= Qt::Key_9;
}

bool IsTypingKey(const KeyStroke& key)
{
    constexpr Qt::Key KEYS[] = {Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Delete,   Qt::Key_Period,
                                Qt::Key_Plus,      Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash};
    return IsDigit(key) || std::find(std::begin(KEYS), std::end(KEYS), key.key) != std::end(KEYS);
}

void PrepareEdit(TQ7NumericEdit* edit, QObject* context, bool& follows)
{
    edit->SetAllowBlank(true);
    edit->SetTabOnEnter(true);
    edit->Clear();
    EventsOf(edit)->onKeyDown.Add(context, [&follows](KeyStroke& key) {
        if (IsTypingKey(key))
            follows = false;
    });
    // Pasting is typing too.
    QObject::connect(edit, &QLineEdit::textEdited, context, [&follows] { follows = false; });
}

/// What leaving the edit does, since a key can commit without moving the focus.
QString Finish(TQ7NumericEdit* edit)
{
    edit->FinishEntry();
    return edit->GetText();
}

bool CanFocus(const QWidget* control)
{
    return control->isEnabled() && control->isVisibleTo(control->window());
}

} // namespace

OrderInput::OrderInput(TQ7ComboBox* code, TQ7NumericEdit* price, TQ7NumericEdit* quantity, WareQueryKind queryKind)
    : code_(code)
    , price_(price)
    , quantity_(quantity)
    , queryKind_(queryKind)
{
    code_->SetTabOnEnter(true);
    price_->SetIntegersOnly(false);
    PrepareEdit(price_, this, followPrice);
    PrepareEdit(quantity_, this, followQuantity);
    LimitToCents(quantity_);
}

QString OrderInput::ListedWare() const
{
    const TWareInfoRcd* ware = FindWare(Trim(code_->GetText()));
    return ware ? ware->WareID : QString();
}

void OrderInput::Choose(const QString& wareId)
{
    if (std::exchange(chosenWare_, wareId) != wareId)
        followPrice = followQuantity = true;
}

bool OrderInput::Load(const QString& wareId, const QString& guarantee)
{
    TQueryWareInfo query;
    const bool answered = query.QueryWare(wareId, SideCode(side), guarantee, queryKind_).IsAccepted();
    const bool isOther = std::exchange(figuresWare_, wareId) != wareId;
    if (answered || isOther)
        figures_ = {query.Row()};

    const bool blank = price_->GetText().isEmpty() || (isOther && !answered);
    price_->SetDisplayFormat(GetDecimalFormat(GetWareField(wareId, "PRICEDECDIGIT"), "######################"));
    if (blank)
        SetPrice(QString());
    if (isOther && !answered)
        quantity_->Clear();
    quantity_->SetMax(takesAmount_ ? 0 : GetSelfParams().ConfigEx.MaxOneNum);
    return answered;
}

void OrderInput::ForgetWare()
{
    if (chosenWare_.isEmpty() && figuresWare_.isEmpty())
        return;
    chosenWare_.clear();
    figuresWare_.clear();
    figures_ = {};
    SetPrice(QString());
    quantity_->Clear();
}

void OrderInput::SetAtMarket(bool atMarket)
{
    atMarket_ = atMarket;
    price_->setEnabled(!atMarket);
    price_->SetText("0");
}

void OrderInput::SetTakesAmount(bool takesAmount)
{
    if (std::exchange(takesAmount_, takesAmount) == takesAmount)
        return;
    quantity_->SetIntegersOnly(!takesAmount);
    quantity_->Clear();
}

void OrderInput::SetPrice(const QString& text)
{
    price_->SetText(atMarket_ ? "0" : text);
}

void OrderInput::SetPrice(Currency price)
{
    SetPrice(price_->FormatValue(price));
}

std::optional<std::int64_t> OrderInput::Affordable() const
{
    if (side != Side::Buy)
        return std::nullopt;
    return CalcMaxNum(ListedWare(), figures_, Currency::Parse(price_->GetText()).value_or(0));
}

void OrderInput::ApplyDefaultPrice()
{
    if (!followPrice)
        return;
    const int kind = DefaultPriceKind(side);
    if (const auto price = LockedPrice(kind, side, figures_))
        SetPrice(*price);
    else if (kind == PRICE_KIND_NONE && ClearsInput())
        SetPrice(QString());
}

void OrderInput::ApplyNumKind(int kind)
{
    if (!followQuantity)
        return;
    const TConfigEx& settings = GetSelfParams().ConfigEx;
    if (kind != NUM_KIND_NONE) {
        const std::int64_t most = Affordable().value_or(figures_.answer.Int64(MaxNumField(side)));
        quantity_->SetText(
            QString::number(std::min<std::int64_t>(RatioQuantity(kind, most, settings.LockNums), settings.MaxOneNum)));
    } else if (ClearsInput()) {
        quantity_->Clear();
    }
}

void OrderInput::Clear()
{
    SetPrice(QString());
    quantity_->Clear();
    Focus(OrderField::Ware);
}

void OrderInput::Focus(OrderField field)
{
    QWidget* control = QWidgetList{code_, price_, quantity_}.value(static_cast<int>(field));
    if (control && CanFocus(control))
        control->setFocus();
}

std::optional<Order> OrderInput::CheckedOrder()
{
    const QString wareId = ListedWare();
    const Order order{.wareId = wareId,
                      .wareName = GetWareField(wareId, "WARENAME"),
                      .side = side,
                      .atMarket = atMarket_,
                      .price = Finish(price_),
                      .quantity = Finish(quantity_)};
    const std::optional<OrderFault> fault = CheckOrder(order, wareId == figuresWare_ ? figures_ : WareFigures());
    if (!fault)
        return order;
    Focus(fault->field);
    ShowError(fault->text);
    return std::nullopt;
}

void OrderInput::AfterOrder()
{
    const TConfigEx& settings = GetSelfParams().ConfigEx;
    if (settings.OrderInterfaceInit == CLEAR_AFTER_ORDER)
        Clear();
    else if (settings.OrderInterfaceInit == KEEP_AFTER_ORDER)
        Focus(OrderField::Price);
    Focus(static_cast<OrderField>(settings.OrderInterfaceKind));
}

void OrderInput::AfterFailure()
{
    if (IsShortcutOn(Shortcut::OrderErrorClearFlag))
        Clear();
    else
        Focus(OrderField::Quantity);
}

void LinkByArrowKeys(const QWidgetList& controls)
{
    const qsizetype count = controls.size();
    for (qsizetype index = 0; index < count; ++index) {
        EventsOf(controls[index])->onKeyDown.Add(controls[index], [=](KeyStroke& key) {
            if (!key.Is(Qt::Key_Right) && !key.Is(Qt::Key_Left))
                return;
            const qsizetype step = key.key == Qt::Key_Right ? 1 : count - 1;
            key.Swallow();
            qsizetype next = (index + step) % count;
            while (next != index && !CanFocus(controls[next]))
                next = (next + step) % count;
            controls[next]->setFocus(Qt::TabFocusReason);
        });
    }
}

void PickByDigitKeys(TQ7ComboBox* box)
{
    EventsOf(box)->onKeyDown.Add(box, [box](KeyStroke& key) {
        const int index = key.key - Qt::Key_0;
        if (!IsDigit(key) || index >= box->count())
            return;
        key.Swallow();
        box->SetValue(box->GetValueAt(index));
        emit box->OnSelect();
    });
}
