#pragma once

#include "screens/framework/base/page_frames.h"
#include "screens/framework/query/history_query_frame.h"
#include "screens/framework/query/today_query_frame.h"

/// A list without its tool bar that fills `page`. It is not queried yet.
template <std::derived_from<TTZPFrameQueryBase> List>
List* CreateList(QWidget* page, const QString& functionCode, const RowHandler& rowAction = {}, int param = 0)
{
    List* list = CreateFrame<List>(page, param);
    list->Q7ContainerTool->hide();
    list->SetFunctionCode(functionCode);
    list->SetRowAction(rowAction);
    return list;
}

/// Queries the list on the page that is shown, unless that list is busy.
void QueryShownList(const PageControl& pages);

/// A tabbed screen with a list on each page, which is queried when its page is shown.
class QueryPagesFrame : public TVQPageFrameBase {
    Q_OBJECT

protected:
    /// Adds the pages "TabSheet1", "TabSheet2" and so on.
    explicit QueryPagesFrame(const QStringList& captions);

    void InitFrame() override;
    void PageChanged() override { QueryShownList(*Page); }

    /// Puts the lists on their pages, with `CreateList` on `Page->widget(index)`.
    virtual void CreateLists() = 0;
};
