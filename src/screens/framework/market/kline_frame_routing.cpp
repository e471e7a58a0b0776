// The market pane's messages from the host and the other windows, and its requests to the market server.

#include "screens/framework/market/kline_frame.h"

#include "core/messages/module_messages.h"
#include "core/params/params.h"
#include "core/requests/market_data.h"
#include "hostapi/host_codes.h"
#include "market/chart/tech_view_control.h"
#include "market/quotes/ranking_board.h"
#include "platform/error.h"
#include "platform/font.h"
#include "screens/framework/base/web_browser_frame.h"
#include "screens/framework/market/keyboard_spirit_form.h"
#include "screens/framework/market/market_rules.h"
#include "screens/framework/market/market_status_bar.h"
#include "screens/framework/market/ui_market_grid.h"

#include <QScreen>

namespace {

// Sorts incoming messages and sends the pane's requests to the market server. Notifications reload
// the base data, select or link a ware, or are applied to the ware list as pushed data; host keys
// close the detail page or open the keyboard wizard. Base data is queried with answers that are
// used on the spot, while history is posted without reading a reply here. The push subscription
// follows the view: the ranking board comes first, then the chart, then the quote list.
constexpr char ONLY[] = "Only"; ///< The subscription replaces the one before.

/// The character with which a host key opens the keyboard wizard, if it does.
std::optional<QChar> WizardCharacter(const WindowMessage& key)
{
    const auto held = Qt::KeyboardModifiers::fromInt(static_cast<int>(key.p2));
    if (held.testAnyFlags(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) || key.text.size() != 1)
        return std::nullopt;
    // The range is one of character codes: it takes digits, letters of both cases and the signs
    // between them, but not a space or a minus.
    return key.text[0] >= u'0' && key.text[0] <= u'z' ? std::optional(key.text[0]) : std::nullopt;
}

bool IsMainFormActive()
{
    // With no main window the cast gives null, and the answer is false.
    const auto* mainForm = qobject_cast<QWidget*>(MainFormWindow.data());
    return mainForm && mainForm->isActiveWindow();
}

} // namespace

void TFrameKLine::HandleMessage(WindowMessage& message)
{
    // A box that is shown during the set-up lets messages in.
    if (!MarketData)
        return;
    if (message.number == WM_MODULE_NOTIFY)
        Notified(message);
    else if (message.number == WM_MODULE_HOSTKEY)
        HostKeyPressed(message);
}

void TFrameKLine::Notified(const WindowMessage& message)
{
    const int code = static_cast<int>(message.p2);
    // Tested before the content check, so a reload is carried out whatever p1 holds.
    if (code == NOTIFY_LOAD_BASE_DATA)
        return LoadBaseData();
    if (message.p1 != WITH_CONTENT)
        return;
    // This code and the ware link return early, so that neither reaches ApplyPush as market data.
    if (code == NOTIFY_SELECT_WARE)
        return ShowWareById(message.text);
    if (code == NOTIFY_WARE_LINK)
        return LinkWare(message.text);

    Manager.WareList().ApplyPush(code, message.bytes, MarketData->IsAnswerComplete());
    if (DataKindOfPush(code) == DataKind::NewDay) {
        // A new day arrives without the trader's doing, so the view goes back to the list without
        // taking the focus. The tab is filled after the push has been applied.
        SetChartView(false, Focus::Leave);
        ReloadBlockTab();
    }
}

void TFrameKLine::HostKeyPressed(const WindowMessage& message)
{
    // While the detail page is visible, keys other than Escape are ignored and the wizard cannot
    // open.
    if (!FrameWeb->isHidden()) {
        if (message.p1 == VK_ESCAPE && IsMainFormActive())
            RestoreView();
    } else if (Grid->hasFocus() || Chart->hasFocus() || RankBoard->hasFocus()) {
        if (const std::optional<QChar> character = WizardCharacter(message))
            OpenKeyboardWizard(*character);
    }
}

void TFrameKLine::OpenKeyboardWizard(QChar first)
{
    if (!wizard_) {
        wizard_ = new TFrmKeyBoardSpirit(Manager);
        wizard_->SetUp(this);
        connect(wizard_, &TFrmKeyBoardSpirit::OnChosen, this, &TFrameKLine::ChooseWare);
    }
    // A wizard that is already open is left alone, and the character is dropped.
    if (wizard_->isVisible())
        return;
    const QWidget* corner = pnlStatu->pnlScroll;
    // Puts the wizard's bottom right corner on the top right corner of pnlScroll. With a panel 200
    // wide and a wizard of 150 by 300, the local point is (50, -300).
    wizard_->move(corner->mapToGlobal(QPoint(corner->width() - wizard_->width(), -wizard_->height())));
    wizard_->Open(first);
}

void TFrameKLine::LoadBaseData()
{
    Guarded([this] { QueryBaseData(); },
            [](const QString& reason) { TLogsClass::WriteDailyError("QueryBaseData数据加载失败," + reason); });
    // The chart has been emptied: its ware is no longer listed, or a new day began while the line was down.
    if (ChartShown && Chart->WareID().isEmpty()) {
        CurrentWare.clear();
        SetChartView(false, Focus::Leave);
        ReloadBlockTab();
    }
}

void TFrameKLine::QueryBaseData()
{
    // A function rather than a value: the version is read for each request, so the later ones send
    // what the manager holds after the block answer was added.
    const auto version = [this] { return FieldList{{"Ver", Manager.BlockInfo().GetVersion()}}; };
    const auto query = [this](const char* protocol, DataKind kind, const FieldList& body = {}) {
        const bool answered = MarketData->Execute(protocol, body).IsAccepted();
        // An answer that is not accepted leaves the ware list untouched, and the result lets the
        // caller skip what depends on it.
        if (answered)
            Manager.WareList().ApplyData(kind, MarketData->GetAnswerBytes(), MarketData->IsAnswerComplete());
        return answered;
    };

    Manager.SetBaseDataReady(false);
    if (MarketData->Execute("PL_ApplyBlock", version()))
        Manager.BlockInfo().AddData(MarketData->GetAnswerBytes(), MarketData->IsAnswerComplete());
    query("PL_ApplyWare", DataKind::WareInfo, version());
    if (query("PL_ApplyKind", DataKind::Category, version()))
        RebuildCategorySheet();
    query("PL_cqcx", DataKind::Cqcx);
    // Runs after the blocks, wares, categories and cqcx data have been requested and any accepted
    // answers applied.
    Manager.LoadBaseData();
    query("PL_BlockDate", DataKind::BlockDate);
}

void TFrameKLine::RequestHistory(const HistoryRequest& request)
{
    const auto [protocol, body] = RequestTextOf(request);
    MarketData->Post(protocol, body);
}

void TFrameKLine::SubscribeWare()
{
    TWareClass* ware = Manager.CurrentWare();
    if (!ware)
        return;
    // Only the chart knows that it shows the ticks.
    const PushKind kind = PushKindOf(Chart->ChartStyle(), Manager.Period());
    // Measured against the screen and not the chart, so the number of ticks asked for does not
    // depend on the pane's present size.
    const int rows = TickRows(screen()->size().height(), QFontMetrics(MakeFont("宋体", 10)).height());
    MarketData->Subscribe(ware->WareKey(), {}, ONLY, static_cast<int>(kind), SubscriptionExtra(kind, *ware, rows));
}

void TFrameKLine::SubscribeList()
{
    // The running timer marks the ranking board's subscription. It has to be tested before
    // ChartShown, which stays true while the board covers the chart.
    if (tmrSynSort->isActive())
        MarketData->Subscribe({}, Manager.BlockInfo().GetSWBlockList(), ONLY, static_cast<int>(PushKind::Quotes));
    else if (ChartShown)
        SubscribeWare();
    else
        SubscribeListedWares();

    Grid->SetRowCount(Manager.CurrentList().GetCount());
    // The first row is chosen only when no row is current, so the trader's row survives a refresh.
    // The grid takes the focus just when its panel is not hidden.
    if (Grid->model()->rowCount() > 0 && !Grid->currentIndex().isValid()) {
        Grid->setCurrentIndex(Grid->model()->index(0, 0));
        if (!pnlWork->isHidden())
            Grid->setFocus();
    }
}

void TFrameKLine::SubscribeListedWares()
{
    const TBlockClass& list = Manager.CurrentList();
    const int kind = static_cast<int>(PushKind::Quotes);
    // The own list is subscribed by ware keys, the other kinds by block ids. For all wares these
    // are the ids of the tabs, joined as in "A,B" for two blocks.
    if (list.Kind() == ListKind::Custom)
        MarketData->Subscribe(list.GetWareListText(), {}, ONLY, kind);
    else
        MarketData->Subscribe({}, list.Kind() == ListKind::OneBlock ? list.BlockID() : TabbedBlockIds().join(','), ONLY,
                              kind);
}
