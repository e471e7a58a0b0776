#include "screens/framework/query/grid_frame_base.h"

#include "platform/text.h"

TFrameCxDBGridBase::TFrameCxDBGridBase()
    : cxGrid(MakeControl<DataGrid>("cxGrid"))
    , cxGridDBTableView(cxGrid->View())
    , Formatter(new TMemFormatCxGrid(*cxGridDBTableView))
{
    cxGridDBTableView->setObjectName("cxGridDBTableView");
    Fill(Q7Container, cxGrid);
    connect(cxGridDBTableView, &GridView::LinkClicked, this, [this] { CallWithCurrentRow(OnLinkClick); });
    connect(cxGridDBTableView, &GridView::CellDoubleClicked, this, &TFrameCxDBGridBase::CellDblClick);
}

void TFrameCxDBGridBase::RefreshFrame()
{
    TFrameContainerBase::RefreshFrame();
    AfterRefresh();
}

void TFrameCxDBGridBase::SetGridID(const QString& gridId)
{
    if (!IsBlank(gridId))
        Formatter->FormatGrid(Trim(gridId));
}

void TFrameCxDBGridBase::HideColumns(const QStringList& fieldNames)
{
    for (const QString& name : fieldNames) {
        if (const int column = cxGridDBTableView->Model().ColumnOf(Trim(name)); column >= 0)
            cxGridDBTableView->Withhold(column);
    }
}

void TFrameCxDBGridBase::DeleteRow(const GridRow& row)
{
    if (const auto record = GridData().Find(row))
        GridData().Remove(*record);
}

void TFrameCxDBGridBase::SetRowValue(const GridRow& row, const QString& field, const QString& text)
{
    if (const auto record = GridData().Find(row))
        GridData().SetText(*record, field, text);
}

void TFrameCxDBGridBase::SetRowAction(const RowHandler& handler)
{
    OnLinkClick = handler;
    OnCellDblClick = handler;
}

void TFrameCxDBGridBase::CellDblClick(const QString& field)
{
    if (field != "OPT" && field != "CHECK")
        CallWithCurrentRow(OnCellDblClick);
}

void TFrameCxDBGridBase::CallWithCurrentRow(const RowHandler& handler) const
{
    if (const auto row = CurrentRow(); row && handler)
        handler(*row);
}
