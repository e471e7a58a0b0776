/*
 * Turns what is typed, picked, clicked or pushed into the ware, price and quantity of an order. A
 * change in either ware box runs through WareTyped and ChooseWare to LoadWare, which asks for the
 * figures and then applies the price and quantity kinds locked for the present side. The code of
 * the last successful load is remembered, so that repeated reports of one change do not load
 * again. The rules for price and quantity sit in the shared OrderInput; this code connects it to
 * the controls, the settings and the owner's signals.
 */
#include "screens/trading/orders/entry_panel.h"

#include "core/messages/module_messages.h"
#include "core/settings/self_params.h"
#include "platform/format.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"
#include "screens/trading/orders/lock_menus.h"
#include "screens/trading/orders/ratio_dialogs.h"
#include "screens/trading/orders/spin_buttons.h"

namespace {

Currency Stepped(TQ7NumericEdit* edit, Currency step)
{
    // Stops at zero: 0.03 stepped down by 0.05 gives 0, not -0.02.
    return std::max(edit->GetValue() + step, Currency());
}

} // namespace

void TVQFrameCommand::InitFrame()
{
    TTZPFrameBase::InitFrame();
    pmN_->BuildRatioMenu();
    // OfferedWares is virtual, so the lists are filled here and not in the constructor, where a
    // derived panel's override would not yet be reached.
    FillWareLists();
    SetSide(Side::Buy);
    ChainTabOrder({cmbWareID, cmbWareName_, cmbDB_, edtPrice, edtNum, btnCommit, btnClear});
}

void TVQFrameCommand::RefreshFrame()
{
    TTZPFrameBase::RefreshFrame();
    if (const QString last = GetSelfParams().ConfigEx.LastWareID; cmbWareID->IndexOfItem(last) >= 0) {
        SetWare(last);
        LinkWare();
    } else {
        ReloadWare();
    }
    // Set here as well because ApplyNumKind runs only after a successful load, and does nothing
    // while the lock button is hidden. Without this line, an empty panel could keep an outdated
    // state.
    EnableQuantity(input_.TakesAmount() || DefaultNumKind(GetSide()) == NUM_KIND_NONE);
}

void TVQFrameCommand::SetMarketOrder(bool atMarket)
{
    input_.SetAtMarket(atMarket);
    spPrice_->setEnabled(!atMarket);
    btnLockPrice_->setEnabled(!atMarket);
}

void TVQFrameCommand::SetTakesAmount(bool takesAmount)
{
    input_.SetTakesAmount(takesAmount);
    // The hidden button is also a switch: ApplyNumKind returns at once while it is hidden, so no
    // locked ratio overwrites a typed amount.
    btnLockNum_->setHidden(takesAmount);
}

void TVQFrameCommand::SetWare(const QString& code)
{
    const int index = cmbWareID->IndexOfItem(Trim(code));
    cmbWareID->SetItemIndex(index);
    if (index < 0)
        cmbWareID->SetTextQuietly(code);
    // Called directly and not through WareTyped, so setting the ware that is already loaded loads
    // it again.
    ChooseWare();
}

void TVQFrameCommand::LinkWare() const
{
    if (const QString wareId = GetWareID(); !wareId.isEmpty())
        SendNotification(MarketWindow, NOTIFY_WARE_LINK, wareId);
}

void TVQFrameCommand::FollowPushedQuote(const FieldList& quote)
{
    const QString wareId = GetWareID();
    if (!input_.followPrice || wareId.isEmpty() || quote.Text("WAREID") != wareId)
        return;
    // If the quote yields no price, the present one stays. LockPrice differs here and empties the
    // edit.
    if (const auto price = PushedPrice(DefaultPriceKind(GetSide()), GetSide(), quote, Figures()))
        input_.SetPrice(*price);
}

void TVQFrameCommand::TakePrice(const QString& text)
{
    input_.followPrice = false;
    input_.SetPrice(text);
}

void TVQFrameCommand::TakeQuantity(const QString& text)
{
    // A clicked volume is a count of goods and would be wrong in an edit that takes money.
    if (input_.TakesAmount())
        return;
    input_.followQuantity = false;
    edtNum->SetText(text);
    // A locked kind may have disabled the edit. The kind stays in the settings, so the next load
    // applies it again.
    EnableQuantity(true);
}

void TVQFrameCommand::AfterOrder(const Order& order)
{
    // Read before the input is cleared, because that can rewrite the figure through PriceChanged.
    // With 100 available, an order for 30 leaves 70; with 20 available it would leave -10, which
    // is shown as 0.
    const std::int64_t left = ParseInt64(lbgOldNum->GetValue()).value_or(0) - order.Quantity().Trunc();
    input_.AfterOrder();
    // Last, since clearing the price works the figure out again.
    lbgOldNum->SetValue(QString::number(std::max<std::int64_t>(left, 0)));
}

void TVQFrameCommand::FollowFunds()
{
    const QString wareId = GetWareID();
    // Needs an earlier answer, so a panel whose ware never loaded stays as it is. Unlike LoadWare,
    // this applies no default price or quantity and does not emit OnWareLoaded.
    if (wareId.isEmpty() || Figures().answer.IsEmpty() || !input_.Load(wareId, cmbDB_->GetValue()))
        return;
    ShowAvailable(Figures().answer.Text(MaxNumField(GetSide())));
    emit OnFiguresFollowed(wareId);
}

void TVQFrameCommand::BindWareBoxes()
{
    connect(cmbWareID, &TQ7ComboBox::OnChange, this, &TVQFrameCommand::WareTyped);
    EventsOf(cmbWareID)->onKeyUp.Add(this, [this](const KeyStroke& key) { ChooseByHotKey(key); });
    connect(cmbWareName_, &TQ7ComboBox::OnChange, this, [this] {
        // By position, since two wares may share a name.
        cmbWareID->SetItemIndex(cmbWareName_->GetItemIndex());
        // A text that names nothing leaves the code empty, and the price and quantity with it; what is being typed
        // in the name box stays.
        if (GetWareID().isEmpty())
            ForgetWare();
        else
            WareTyped();
    });
    for (TQ7ComboBox* box : {cmbWareID, cmbWareName_}) {
        box->SetTabOnEnter(true);
        // A pick, a closed list and a lost focus each send the ware to the market pane; mere
        // typing does not.
        connect(box, &TQ7ComboBox::OnSelect, this, &TVQFrameCommand::LinkWare);
        connect(box, &TQ7ComboBox::OnCloseUp, this, &TVQFrameCommand::LinkWare);
        connect(EventsOf(box), &ControlEvents::OnExit, this, &TVQFrameCommand::LinkWare);
        // Forgetting the loaded code lets the same ware be chosen again and fetch fresh figures;
        // WareTyped would otherwise skip it.
        connect(EventsOf(box), &ControlEvents::OnEnter, this, [this] { loadedWare_.clear(); });
        connect(box, &TQ7ComboBox::OnDropDown, this, [this] {
            loadedWare_.clear();
            if (GetSelfParams().CustomOrderWareTactic.Changed)
                FillWareLists();
        });
    }
}

void TVQFrameCommand::BindEdits()
{
    LinkByArrowKeys({cmbWareID, cmbWareName_, cmbDB_, edtPrice, edtNum});
    PickByDigitKeys(cmbDB_);
    connect(edtPrice, &TQ7NumericEdit::OnChange, this, &TVQFrameCommand::PriceChanged);
    connect(btnPrice_, &TQ7BitBtn::OnClick, this, &TVQFrameCommand::ToggleMarketOrder);
    connect(spPrice_, &SpinButtons::OnStep, this, &TVQFrameCommand::StepPrice);
    connect(spNum_, &SpinButtons::OnStep, this,
            [this](int direction) { edtNum->SetValue(Stepped(edtNum, direction)); });
    // The price edit is also part of the arrow-key chain above. Here Up and Down step the price,
    // and the key is swallowed so that it does nothing more.
    EventsOf(edtPrice)->onKeyDown.Add(this, [this](KeyStroke& key) {
        if (key.Is(Qt::Key_Up) || key.Is(Qt::Key_Down)) {
            StepPrice(key.key == Qt::Key_Up ? 1 : -1);
            key.Swallow();
        }
    });
}

void TVQFrameCommand::BindLocks()
{
    // The menus' names run opposite to the sides they are built for: pmS_ is made with Side::Buy
    // and pmB_ with Side::Sell.
    connect(btnLockPrice_, &TQ7BitBtn::OnClick, this,
            [this] { (GetSide() == Side::Buy ? pmS_ : pmB_)->OpenBelow(btnLockPrice_, DefaultPriceKind(GetSide())); });
    connect(btnLockNum_, &TQ7BitBtn::OnClick, this, [this] {
        // Another panel may have changed the ratios.
        pmN_->BuildRatioMenu();
        pmN_->OpenBelow(btnLockNum_, DefaultNumKind(GetSide()));
    });
    connect(pmS_, &LockMenu::OnChoose, this, &TVQFrameCommand::LockPrice);
    connect(pmB_, &LockMenu::OnChoose, this, &TVQFrameCommand::LockPrice);
    connect(pmN_, &LockMenu::OnChoose, this, &TVQFrameCommand::LockQuantity);
    connect(pmN_, &QuantityLockMenu::OnCustomize, this, &TVQFrameCommand::EditRatios);
}

void TVQFrameCommand::FillWareLists()
{
    QStringList codes;
    QStringList names;
    // Both boxes are filled in the same order, so one position means the same ware in either. The
    // name box's handler and ChooseWare rely on that.
    for (const TWareInfoRcd* ware : OfferedWares()) {
        codes << ware->WareID;
        names << ware->WareName;
    }
    const auto fill = [](TQ7ComboBox* box, const QStringList& items, const QStringList& values) {
        box->Clear();
        box->SetItems(items);
        box->SetValues(values);
    };
    fill(cmbWareID, codes, names);
    fill(cmbWareName_, names, codes);
    GetSelfParams().CustomOrderWareTactic.Changed = false;
}

void TVQFrameCommand::WareTyped()
{
    // An empty code always goes on, so that the old price and quantity are cleared.
    if (GetWareID().isEmpty() || GetWareID() != loadedWare_)
        ChooseWare();
}

void TVQFrameCommand::ChooseWare()
{
    const QString wareId = GetWareID();
    // The name box may be the one that is being typed in.
    if (const int index = cmbWareID->IndexOfItem(wareId); index < 0 || index != cmbWareName_->GetItemIndex()) {
        cmbWareName_->SetItemIndex(index);
        cmbWareName_->SetTextQuietly(GetWareField(wareId, "WARENAME"));
    }
    // Cleared before loading, so that after a failed load the next change report tries the same
    // ware again.
    loadedWare_.clear();
    if (wareId.isEmpty())
        return ForgetWare();
    input_.Choose(wareId);
    LoadWare(wareId);
}

void TVQFrameCommand::ForgetWare()
{
    input_.ForgetWare();
    lbgOldNum->SetValue("0");
}

void TVQFrameCommand::ChooseByHotKey(const KeyStroke& key)
{
    const bool isHotKey =
        (key.key >= Qt::Key_0 && key.key <= Qt::Key_9) || (key.key >= Qt::Key_A && key.key <= Qt::Key_Z);
    // Runs on key release, when the character is already in the box. A length of 1 means that it
    // is the only one, so the keys of a longer code trigger nothing.
    if (!isHotKey || cmbWareID->GetText().size() != 1)
        return;
    // Qt's codes for letter keys equal the capital letters, so a typed "a" is looked up as "A".
    if (const QString wareId = GetSelfParams().CustomWareHotKeyTactic.FindName(QChar(key.key)); !wareId.isEmpty())
        SetWare(wareId);
}

void TVQFrameCommand::LoadWare(const QString& wareId)
{
    if (wareId.isEmpty())
        return;
    TConfigEx& settings = GetSelfParams().ConfigEx;
    settings.LastWareID = settings.ClearWareID ? QString() : wareId;
    // Emitted before the blocking request, so listeners learn of the ware even if its figures
    // never come. OnWareLoaded follows only on success.
    emit OnWareSelected(wareId);
    const QString unit = input_.TakesAmount() ? "元" : GetWareUnit(wareId);
    lblOldNumUnit_->setText(unit);
    lblNumUnit_->setText(Format("(%s)", unit));

    if (!input_.Load(wareId, cmbDB_->GetValue())) {
        if (Figures().answer.IsEmpty())
            lbgOldNum->SetValue("0");
        return;
    }
    loadedWare_ = wareId;
    ShowAvailable(Figures().answer.Text(MaxNumField(GetSide())));
    // Asks for isHidden and not isVisible, since a button on a page that is not showing is
    // invisible without having been hidden itself.
    if (!btnLockPrice_->isHidden())
        input_.ApplyDefaultPrice();
    ApplyNumKind();
    emit OnWareLoaded(wareId);
}

void TVQFrameCommand::ShowAvailable(const QString& fallback)
{
    const std::optional<std::int64_t> affordable = input_.Affordable();
    const QString most = affordable ? QString::number(*affordable) : fallback;
    lbgOldNum->SetValue(GetSelfParams().ConfigEx.ReferenceBuyNum ? most : "0");
}

void TVQFrameCommand::PriceChanged()
{
    if (GetSide() == Side::Buy && GetSelfParams().ConfigEx.ReferenceBuyNum)
        ShowAvailable(lbgOldNum->GetValue());
    emit OnPriceChanged(GetWareID());
}

void TVQFrameCommand::StepPrice(int direction)
{
    input_.SetPrice(Stepped(edtPrice, Figures().Tick() * direction));
}

void TVQFrameCommand::ToggleMarketOrder()
{
    SetMarketOrder(!input_.AtMarket());
    input_.SetPrice(QString());
    btnPrice_->SetCaption(input_.AtMarket() ? "市" : "限");
}

void TVQFrameCommand::LockPrice(int kind)
{
    // DefaultPriceKind gives a reference into the settings, so this assignment stores the kind for
    // the present side; Save below writes it out.
    DefaultPriceKind(GetSide()) = kind;
    if (const auto price = LockedPrice(kind, GetSide(), Figures()))
        input_.SetPrice(*price);
    else
        input_.SetPrice(QString());
    input_.followPrice = kind != PRICE_KIND_NONE;
    input_.Focus(OrderField::Price);
    // Selected so that typing replaces the proposed price.
    edtPrice->selectAll();
    GetSelfParams().ConfigEx.Save();
}

void TVQFrameCommand::LockQuantity(int kind)
{
    DefaultNumKind(GetSide()) = kind;
    input_.followQuantity = kind != NUM_KIND_NONE;
    ApplyNumKind();
    GetSelfParams().ConfigEx.Save();
}

void TVQFrameCommand::EditRatios()
{
    CreateForm<TfrmVQCustomMenu>()->ShowModal();
    pmN_->BuildRatioMenu();
    // The ratio behind the present kind may have changed, so the quantity is worked out again,
    // whatever the dialog returned.
    ApplyNumKind();
}

void TVQFrameCommand::ApplyNumKind()
{
    if (btnLockNum_->isHidden())
        return;
    const int kind = DefaultNumKind(GetSide());
    // Only without a locked kind can the quantity be typed; otherwise it is worked out from the
    // kind.
    EnableQuantity(kind == NUM_KIND_NONE);
    input_.ApplyNumKind(kind);
}

void TVQFrameCommand::EnableQuantity(bool enabled)
{
    edtNum->setEnabled(enabled);
    spNum_->setEnabled(enabled);
}
