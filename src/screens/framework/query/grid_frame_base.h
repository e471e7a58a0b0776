#pragma once

#include "screens/framework/base/frame_container_base.h"
#include "screens/framework/grid/data_grid.h"
#include "screens/framework/grid/grid_formatter.h"

/// Gets a copy of the row that the trader acted on.
using RowHandler = std::function<void(const GridRow& row)>;

/// A frame around a grid that the dictionary describes.
class TFrameCxDBGridBase : public TFrameContainerBase {
    Q_OBJECT

public:
    void RefreshFrame() override;

    /// Gives the grid the columns of that description, and no rows. A blank id changes nothing.
    virtual void SetGridID(const QString& gridId);
    const QString& GridID() const { return Formatter->GridID(); }

    /// Hides the columns of those fields on this screen, and takes them off the column menu.
    void HideColumns(const QStringList& fieldNames);

    TMemDataSet& GridData() const { return cxGridDBTableView->Model().Data(); }

    /// True when the frame's own filter leaves no record; the trader's header filters do not count.
    bool IsEmpty() const { return !GridData().Records().Current(); }

    /// The row that the trader sees as current.
    std::optional<GridRow> CurrentRow() const { return cxGridDBTableView->CurrentRow(); }

    // These find the row again, wherever pushes and sorting have moved it, and do nothing when it has gone.
    void DeleteRow(const GridRow& row);
    void SetRowValue(const GridRow& row, const QString& field, const QString& text);

    /// Binds both `OnLinkClick` and `OnCellDblClick`.
    void SetRowAction(const RowHandler& handler);

    /// A click in a link, button or glyph check box column.
    RowHandler OnLinkClick;
    /// A double click outside the columns OPT and CHECK.
    RowHandler OnCellDblClick;

    DataGrid* const cxGrid;
    GridView* const cxGridDBTableView;
    TMemFormatCxGrid* const Formatter;

protected:
    TFrameCxDBGridBase();

    virtual void AfterRefresh() {}

    /// A double click in any column, with its row current.
    virtual void CellDblClick(const QString& field);

private:
    void CallWithCurrentRow(const RowHandler& handler) const;
};
