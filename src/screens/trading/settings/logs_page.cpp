/*
 * Lays out one check box per row of LOG_BOXES and keeps the boxes in a map from flag to box. Load
 * and Save walk that map, so a new row in the table is enough to show, load and save another flag.
 */
#include "screens/trading/settings/logs_page.h"

#include "controls/edits/field_layout.h"
#include "core/settings/self_params.h"

#include <QCheckBox>

namespace {

struct LogBox {
    LogKind kind;
    const char* name;
    const char* caption;
};

constexpr LogBox LOG_BOXES[] = {
    {LogKind::Order, "chkOrderLog", "记录委托日志"},
    {LogKind::Cancel, "chkCancelLog", "记录撤单日志"},
    {LogKind::Market, "chkMarketLog", "记录行情日志"},
    {LogKind::AutoBack, "chkAutoBackLog", "系统主动回报日志"},
    {CLEAR_LOG_FILE_FLAG, "chkClearLog", "系统退出时,清除日志文件"},
};

} // namespace

LogsPage::LogsPage()
{
    QGridLayout* grid = MakePageGrid(this);
    for (const auto& [kind, name, caption] : LOG_BOXES)
        boxes_[kind] = AddControl<QCheckBox>(grid, name, caption, grid->rowCount(), 0);
    // Hidden but kept in boxes_, so Load and Save still carry this flag through the box unchanged.
    boxes_[CLEAR_LOG_FILE_FLAG]->hide();
}

void LogsPage::Load()
{
    TLogsTactic& logs = GetSelfParams().LogsTactic;
    logs.Load();
    for (const auto& [kind, box] : boxes_)
        box->setChecked(logs.GetFlag(kind));
}

void LogsPage::Save()
{
    TLogsTactic& logs = GetSelfParams().LogsTactic;
    for (const auto& [kind, box] : boxes_)
        logs.SetFlag(kind, box->isChecked());
    logs.Save();
}
