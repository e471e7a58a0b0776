#include "screens/trading/orders/open_orders_frame.h"

#include "controls/edits/edit.h"
#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/dialogs/work_logs_form.h"

#include <QTimer>

namespace {

constexpr int WARE_EDIT_WIDTH = 80;

struct GroupButton {
    CancelGroup group;
    const char* caption;
};

constexpr GroupButton GROUP_BUTTONS[] = {{CancelGroup::All, "全撤"},
                                         {CancelGroup::Buys, "撤买"},
                                         {CancelGroup::Sales, "撤卖"},
                                         {CancelGroup::Last, "撤最后一笔"},
                                         {CancelGroup::OneWare, "撤相同代码"}};

} // namespace

void CancelListedOrder(TTZPFrameThisQueryBase& list, const GridRow& row, const CancelRoute& route, CommitGuard& guard)
{
    if (list.Suspended())
        return;
    const WindowHandle alive = list.FrameWindow();
    guard.Run([&] {
        if (CancelOrder(route, FieldList::Parse(row.ToText())) && alive)
            list.DeleteRow(row);
    });
}

TVQFrameQueryOrder::TVQFrameQueryOrder(const CancelRoute& route)
    : route_(route)
    , edtWareID_(MakeControl<TQ7Edit>("edtWareID"))
{
    Q7ContainerTool->show();
    edtWareID_->setFixedWidth(WARE_EDIT_WIDTH);
    edtWareID_->SetTabOnEnter(true);
    ConditionLayout->addWidget(edtWareID_);
    ConditionLayout->addWidget(MakeButton("btnQueryWare", "查询代码", [this] { FilterByWare(); }));
    AddRowTool("btnCheck", "全部选中", [this] { SetAllChecks(CheckMode::Set); });
    AddRowTool("btnRepeal", "撤单", [this] { CancelChecked(); });
    for (const GroupButton& button : GROUP_BUTTONS)
        AddRowTool(Format("btnRepeal%d", int(button.group)), button.caption, [=, this] { CancelByKind(button.group); });
}

void TVQFrameQueryOrder::InitFrame()
{
    TTZPFrameThisQueryBase::InitFrame();
    OnLinkClick = [this](const GridRow&) { CancelCurrent(); };
    SetFunctionCode(route_.functionCode);
}

void TVQFrameQueryOrder::CellDblClick(const QString& field)
{
    TTZPFrameThisQueryBase::CellDblClick(field);
    // There the first click has already done it.
    if (field != "OPT")
        CancelCurrent();
}

void TVQFrameQueryOrder::QueryClick()
{
    TTZPFrameThisQueryBase::QueryClick();
    edtWareID_->Clear();
    FilterByWare();
}

void TVQFrameQueryOrder::CancelCurrent()
{
    if (const auto row = CurrentRow())
        CancelListedOrder(*this, *row, route_, guard_);
}

void TVQFrameQueryOrder::CancelChecked()
{
    std::vector<FieldList> orders;
    for (const GridRow& row : CheckedRows())
        orders.push_back(FieldList::Parse(row.ToText()));

    const WindowHandle alive = FrameWindow();
    QStringList lines;
    {
        const QuerySuspension suspension(*this);
        // The list holds back its queries while its rows change, so its own catch-up comes after.
        const CatchUp reread{this, [this] { QTimer::singleShot(0, this, [this] { QueryIfIdle(); }); }};
        lines = CancelEach(
            route_, orders,
            [&](const FieldList& order) {
                if (alive)
                    UpdateRow(order.ToText(), true);
            },
            reread);
    }
    if (IsShortcutOn(Shortcut::CancelOpenWorkLogsFlag))
        ShowWorkLogs(lines);
}

void TVQFrameQueryOrder::CancelByKind(CancelGroup group)
{
    const QString wareId = Trim(edtWareID_->GetText());
    if (group == CancelGroup::OneWare && wareId.isEmpty()) {
        edtWareID_->setFocus();
        return ShowError(MessageText("m2003"));
    }
    const WindowHandle alive = FrameWindow();
    if (!CancelOrders(route_, group, wareId) || !alive)
        return;
    edtWareID_->Clear();
    FilterByWare();
    QueryIfIdle();
}

void TVQFrameQueryOrder::FilterByWare()
{
    const QString wareId = UpperCase(Trim(edtWareID_->GetText()));
    FilterText = wareId.isEmpty() ? QString() : FieldFilter("WAREID", wareId);
    ApplyGridFilter();
}
