#include "screens/framework/dialogs/log_list.h"

#include <QHeaderView>

namespace {

constexpr int ROW_HEIGHT = 20;

} // namespace

THbListView* MakeLogList(const QString& name)
{
    auto* list = new THbListView;
    list->setObjectName(name);
    list->setHeaderHidden(true);
    list->header()->setStretchLastSection(true);
    list->setIconSize({ROW_HEIGHT, ROW_HEIGHT});
    list->SetOptions({
        .drawBackColor = true,
        .drawFontColor = true,
        .fontColors = {"clBlack", "clBlue", "clGreen", "clRed", "clMaroon", "clMaroon", "clBlack", "clPurple"},
    });
    return list;
}

void AddLogLine(THbListView& list, const QString& text, LogLineState state, const QIcon& icon)
{
    QTreeWidgetItem* item = list.AddItem({text}, state);
    item->setIcon(0, icon);
    item->setSizeHint(0, {0, ROW_HEIGHT});
}
