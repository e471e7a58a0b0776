#include "screens/framework/query/query_frame_base.h"

#include "controls/theme/theme.h"
#include "platform/text.h"
#include "screens/framework/grid/filter_builder.h"

namespace {

constexpr int TOOL_BAR_HEIGHT = 32;
constexpr int TOOL_SPACING = 8;

} // namespace

TFrameQueryBase::TFrameQueryBase()
    : Q7ContainerTool(MakeContainer("Q7ContainerTool", 0))
    , btnQuery(MakeButton("btnQuery", "查 询", [this] { QueryClick(); }))
    , btnExport(MakeButton("btnExport", "导 出", [this] { ExportGrid(); }))
    , btnPreview(MakeButton("btnPreview", "预 览", [this] { PreviewGrid(); }))
    , ConditionLayout(new QHBoxLayout)
    , ToolLayout(new QHBoxLayout)
{
    Q7ContainerTool->setFixedHeight(TOOL_BAR_HEIGHT);
    auto* bar = new QHBoxLayout(Q7ContainerTool);
    bar->setContentsMargins(TOOL_SPACING, 2, TOOL_SPACING, 4);
    bar->setSpacing(TOOL_SPACING);
    bar->addLayout(ConditionLayout);
    bar->addLayout(ToolLayout);
    bar->addStretch(1);
    for (TQ7BitBtn* button : {btnQuery, btnExport, btnPreview})
        ToolLayout->addWidget(button);
    btnPreview->hide();
    static_cast<QBoxLayout*>(Q7Container->layout())->insertWidget(0, Q7ContainerTool);

    cxGridDBTableView->Model().SetDrawCellHandler(std::bind_front(&TFrameQueryBase::DrawCell, this));
}

void TFrameQueryBase::ApplyGridFilter()
{
    GridData().SetFilter(FilterText);
}

void TFrameQueryBase::ShowFilterDialog()
{
    ShowFilterBuilder(*cxGridDBTableView);
}

void TFrameQueryBase::QueryIfIdle()
{
    if (!suspended_)
        ExecuteQuery();
}

void TFrameQueryBase::InitFrame()
{
    TFrameCxDBGridBase::InitFrame();
    ChainTabOrder(WidgetsOf(Q7ContainerTool->layout()) << cxGridDBTableView);
}

void TFrameQueryBase::AddRowTool(const QString& name, const QString& caption, const std::function<void()>& action)
{
    ToolLayout->addWidget(MakeButton(name, caption, [this, action] {
        if (!IsEmpty())
            action();
    }));
}

void TFrameQueryBase::DrawCell(const Record& row, const QString& field, CellLook& look) const
{
    if (field == "BSFLAG" || field == "BUYORSAL") {
        const QString side = row.Text(GridData().HasField("BSFLAG") ? "BSFLAG" : "BUYORSAL");
        const bool buys = side == "B" || side == "P";
        look.text = buys ? "买入" : "卖出";
        look.color = buys ? Theme().UI_COLOR_RED : clGreen;
    } else if (ShowMarketPrice && field == "PRICE" && row[field].AsFloat() == 0) {
        look.text = "市价";
        look.color = Theme().UI_COLOR_RED;
    }
    if (OnCustomDrawCell)
        OnCustomDrawCell(row, field, look);
}

QuerySuspension::QuerySuspension(TFrameQueryBase& frame)
    : frame_(&frame)
    , wasSuspended_(frame.Suspended())
{
    frame.SuspendQuery();
}

QuerySuspension::~QuerySuspension()
{
    if (frame_ && !wasSuspended_)
        frame_->ResumeQuery();
}
