/*
 * Builds the simplified settings screen: four tabs of rows bound to ConfigEx, then the pages for
 * custom wares and sounds, which load and save themselves. The constructor creates and binds the
 * controls, and notes in tables_ which dictionary table can replace the items of a list. InitFrame
 * completes the lists and columns before it loads any values. The OK button runs SavePage, which
 * takes the bound values, stores them, notifies the order entry window and then saves the two
 * pages.
 */
#include "screens/trading/settings/simple_settings_frame.h"

#include "core/host/host_link.h"
#include "core/messages/module_messages.h"
#include "core/settings/self_params.h"
#include "platform/format.h"
#include "screens/framework/base/builders.h"
#include "screens/trading/settings/sound_page.h"
#include "screens/trading/settings/ware_pages.h"

namespace {

constexpr Color FOCUSED_LABEL_COLOR = 0xEBCE87;
constexpr Color LABEL_COLOR = 0xF5F5F5;
constexpr int LABEL_WIDTH = 260;
constexpr int NAME_PREFIX_LENGTH = 3;
constexpr int TIME_DIGITS = 4;
// Index of the first price level in the price lists, whose index 0 is the empty choice.
constexpr int FIRST_LEVEL = 1;
// The code saved for the first screen when the selected item has no numeric code.
constexpr int BUY_SCREEN = 1;
constexpr QSize TAB_SIZE(120, 32);

void ColorLabel(QLabel* label, Color color)
{
    QPalette colors = label->palette();
    colors.setColor(QPalette::Window, ToQColor(color));
    label->setPalette(colors);
}

/// The field's label lights up while the field has the focus.
template <typename Field>
Field* AddRow(QGridLayout* grid, Field* field)
{
    // rowCount() is the row after the last one, so rows appear in the order of the calls.
    AddField(grid, field, grid->rowCount(), 0);
    field->SetTabOnEnter(true);
    field->SetTransparent(false);

    QLabel* label = field->GetLabel();
    // Swaps the three-letter prefix of the field's name: "cmbBuyNum" gives "lblBuyNum". Field
    // names therefore need a prefix of exactly that length.
    label->setObjectName("lbl" + field->objectName().mid(NAME_PREFIX_LENGTH));
    label->setMinimumSize(LABEL_WIDTH, field->sizeHint().height());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ColorLabel(label, LABEL_COLOR);
    // The label is the context of both connections, so they end with it and never colour a
    // destroyed label.
    QObject::connect(EventsOf(field), &ControlEvents::OnEnter, label,
                     [label] { ColorLabel(label, FOCUSED_LABEL_COLOR); });
    QObject::connect(EventsOf(field), &ControlEvents::OnExit, label, [label] { ColorLabel(label, LABEL_COLOR); });
    return field;
}

} // namespace

TVQFrameParamsSetEx::TVQFrameParamsSetEx()
    : btnOk(MakeButton("btnOk", "确定", [this] { SavePage(); }))
    , btnClose(MakeButton("btnClose", "取消"))
    , wares_(new CustomWaresPage)
    , sounds_(new SoundPage(1))
{
    Q7Container->SetColor(SCREEN_COLOR);
    Page->SetTabsOnLeft(TAB_SIZE);
    AddSystemTab();
    AddTradingTab();
    AddInterfaceTab();
    AddQuickTradingTab();
    AddSheet("自定义商品", wares_);
    AddSheet("声音配置", sounds_);

    auto* bar = MakeControl<QWidget>("pnlBottom");
    auto* buttons = new QHBoxLayout(bar);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnClose);
    Fill(Q7Container, bar, 0);
}

void TVQFrameParamsSetEx::LoadPage()
{
    // Shows ConfigEx as it is in memory; it is not read from its file here.
    keys_.Show(GetSelfParams().ConfigEx);
    wares_->Load();
    sounds_->Load();
}

void TVQFrameParamsSetEx::SavePage()
{
    TConfigEx& settings = GetSelfParams().ConfigEx;
    keys_.Take(settings);
    settings.Save();
    // Sent after ConfigEx has been updated and saved, so that a receiver finds the new values
    // there.
    SendNotification(OrderEntryWindow, NOTIFY_SETTINGS_CHANGED);
    wares_->Save();
    sounds_->Save();
}

void TVQFrameParamsSetEx::InitFrame()
{
    TFramePageBase::InitFrame();
    for (TQ7ComboBox* list : std::as_const(quantityLists_)) {
        for (const TLockNumRcd& ratio : std::as_const(GetSelfParams().ConfigEx.LockNums))
            list->AddItem(ratio.Name);
    }
    // With a market pane the quotes are pushed.
    for (QWidget* control : std::as_const(marketUpdate_))
        control->setVisible(GetHostState().layout == HostLayout::NoMarketPane);
    // The columns are set up before LoadPage, which loads the wares into them.
    wares_->LoadColumns("WareSet");
    FillFromDictionary();
    // Has to come after the lists are filled. A stored index is shown only if the list already has
    // such an item; otherwise the default stays selected.
    LoadPage();
}

void TVQFrameParamsSetEx::AddSystemTab()
{
    QGridLayout* grid = AddTab("系统设置");
    AddRow(grid, MakeYesNo("cmbBuyNum", "是否计算可买数量作为参考 ", &TConfigEx::ReferenceBuyNum));
    // Collected so that InitFrame can show or hide them together. They stay bound either way, so
    // their keys are saved even when hidden.
    marketUpdate_ = {
        AddRow(grid, MakeYesNo("cmbRealMarket", "是否定时更新盘口行情 ", &TConfigEx::MarketRealUpdate)),
        AddRow(grid, keys_.Bind(MakeWholeEdit("edtRealTime", "定时更新盘口行情时间(秒) ", TIME_DIGITS),
                                &TConfigEx::MarketRealUpdateTime, MILLISECONDS_PER_SECOND)),
    };
}

void TVQFrameParamsSetEx::AddTradingTab()
{
    const QStringList ratios{"空", "全仓", "1/2", "1/3", "1/4", "1/5", "1/6"};
    TQ7ComboBox* buyPrice = MakeList("cmbDefBuyPrice", "默认买入价格 ", "DefBuyPrice",
                                     {"空", "卖一价", "卖二价", "卖三价", "卖四价", "卖五价", "涨停价"}, FIRST_LEVEL);
    TQ7ComboBox* buyQuantity = MakeList("cmbDefBuyNum", "默认买入数量 ", "DefBuyNum", ratios);
    TQ7ComboBox* salePrice = MakeList("cmbDefSalePrice", "默认卖出价格 ", "DefSellPrice",
                                      {"空", "买一价", "买二价", "买三价", "买四价", "买五价", "跌停价"}, FIRST_LEVEL);
    TQ7ComboBox* saleQuantity = MakeList("cmbDefSaleNum", "默认卖出数量 ", "DefSellNum", ratios);
    // Kept because InitFrame adds the names of the configured ratios to these two lists.
    quantityLists_ = {buyQuantity, saleQuantity};

    QGridLayout* grid = AddTab("交易设置");
    AddRow(grid, keys_.Bind(buyPrice, &TConfigEx::DefBuyPriceKind));
    AddRow(grid, keys_.Bind(buyQuantity, &TConfigEx::DefBuyNumKind));
    AddRow(grid, keys_.Bind(salePrice, &TConfigEx::DefSalePriceKind));
    AddRow(grid, keys_.Bind(saleQuantity, &TConfigEx::DefSaleNumKind));
    AddRow(grid, keys_.Bind(MakeWholeEdit("edtMaxNum", "委托数量单笔上限 "), &TConfigEx::MaxOneNum));
    AddRow(grid, MakeYesNo("cmbSaleToday", "是否启用卖出当日持仓优先 ", &TConfigEx::SaleTotayFlag));
}

void TVQFrameParamsSetEx::AddInterfaceTab()
{
    TQ7ComboBox* firstScreen =
        MakeList("cmbDefInterface", "登录后默认界面  ", "DefInterface", {"买入", "卖出", "撤单", "双向委托"});
    // Matches the items one to one. The key holds these codes and not the index: a stored 9
    // selects the fourth item, and that item is saved as 9.
    firstScreen->SetValues({"1", "2", "3", "9"});

    QGridLayout* grid = AddTab("界面设置");
    const auto addNumber = [&](const char* name, const char* label, int TConfigEx::*key) {
        return AddRow(grid, keys_.Bind(MakeWholeEdit(name, label, TIME_DIGITS), key));
    };
    AddRow(grid, keys_.BindCode(firstScreen, &TConfigEx::FirstShowFrameID, BUY_SCREEN));
    AddRow(grid, MakeYesNo("cmbDbBtoS", "买入双击切换到卖出 ", &TConfigEx::BuyDbClickSale));
    // Hidden but still bound, so its key passes through the edit on loading and saving.
    addNumber("edtAutoQueryTime", "查询界面自动刷新时间(秒) ", &TConfigEx::AutoQueryTime)->hide();
    addNumber("edtLockTime", "界面不操作超时时间(分) ", &TConfigEx::LockInterfaceTime);
    addNumber("edtPassErrTime", "解锁密码连续几次错误程序退出 ", &TConfigEx::UnLockPassTimeErrorExit);
}

void TVQFrameParamsSetEx::AddQuickTradingTab()
{
    QGridLayout* grid = AddTab("快速交易");
    AddRow(grid, keys_.Bind(MakeList("cmbBSInterface", "买卖后界面设置 ", "DefOrder", {"清空", "保留价格数量"}),
                            &TConfigEx::OrderInterfaceInit));
    AddRow(grid, keys_.Bind(MakeWholeEdit("edtPopWinTime", "自动弹出窗口停留时间(秒) ", TIME_DIGITS),
                            &TConfigEx::PopWindowsCloseTime));
    AddRow(grid, MakeYesNo("cmbContWin", "是否弹出成交回报提示窗口 ", &TConfigEx::ContAutoBackTips));
    AddRow(grid, MakeYesNo("cmbCancelMsgBox", "撤单前是否需要确认 ", &TConfigEx::CancelMsgBoxFlag));
    AddRow(grid, MakeYesNo("cmbOrderMsgBox", "委托前是否需要确认 ", &TConfigEx::OrderMsgBoxFlag));
    AddRow(grid, MakeYesNo("cmbOrderOverMsgBox", "委托成功是否弹出提示对话框 ", &TConfigEx::OrderOverMsgBoxFlag));
    AddRow(grid, MakeYesNo("cmbClearWareID", "切换页面是否清空代码 ", &TConfigEx::ClearWareID));
    AddRow(grid, keys_.Bind(MakeList("cmbOrderInterface", "下单成功后界面设置 ", "DefOrderCursor",
                                     {"商品代码", "价格", "数量"}),
                            &TConfigEx::OrderInterfaceKind));
}

QGridLayout* TVQFrameParamsSetEx::AddTab(const QString& caption)
{
    // Has no parent yet; AddSheet hands it to a scroll area, which takes ownership.
    auto* contents = new QWidget;
    QGridLayout* grid = MakePageGrid(contents);
    AddSheet(caption, contents);
    return grid;
}

void TVQFrameParamsSetEx::AddSheet(const QString& caption, QWidget* contents)
{
    // Numbered from the sheets already present: after four of them the next is named TabSheet5.
    // The names thus depend on the order of the calls in the constructor.
    AddScrollingPage(Page, Format("TabSheet%d", Page->count() + 1), caption, contents);
}

TQ7ComboBox* TVQFrameParamsSetEx::MakeList(const QString& name, const QString& label, const QString& table,
                                           const QStringList& items, int selected)
{
    TQ7ComboBox* list = MakeChoice(name, label, items, selected);
    // Only registers the list for FillFromDictionary. Binding it to a key is left to the caller,
    // as MakeYesNo does.
    tables_.append({list, table});
    return list;
}

TQ7ComboBox* TVQFrameParamsSetEx::MakeYesNo(const QString& name, const QString& label, bool TConfigEx::*key)
{
    // The binding reads index 0 as true, so "yes" must come first, both here and in a dictionary
    // table that replaces these items.
    return keys_.Bind(MakeList(name, label, "YNFlag", {"是", "否"}), key);
}

void TVQFrameParamsSetEx::FillFromDictionary()
{
    for (const auto& [list, table] : std::as_const(tables_)) {
        const std::vector<TDictItem> items = GetSelfParams().StringXML.GetCodes(table);
        // Without entries for the table, the built-in items stay.
        if (items.empty())
            continue;
        // Remembered because the items it refers to are about to be cleared.
        const int selected = list->GetItemIndex();
        list->Clear();
        for (const TDictItem& item : items)
            list->AddItemValue(item.Desc, item.Code);
        // Keeps the selected position, cut to the new length: index 3 becomes 1 when the
        // dictionary has two items. LoadPage then selects the stored value over it.
        list->SetItemIndex(std::min(selected, list->count() - 1));
    }
}
