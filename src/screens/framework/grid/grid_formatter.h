#pragma once

#include "screens/framework/grid/grid_export.h"
#include "screens/framework/grid/grid_menu.h"
#include "screens/framework/grid/grid_texts.h"
#include "screens/framework/grid/grid_view.h"

/// Gives a grid the look, columns, fields and menu that the dictionary describes, and carries out the menu's commands.
class TMemFormatCxGrid : public QObject {
    Q_OBJECT

public:
    /// The view owns the formatter.
    explicit TMemFormatCxGrid(GridView& view);

    /// An id without a description leaves the grid without columns and without a menu. The host is told of a
    /// description that makes no data set.
    void FormatGrid(const QString& gridId);
    const QString& GridID() const { return gridId_; }
    bool Formatted() const { return view_.Model().columnCount() > 0; }

    GridMenu& PopupMenu() const { return *menu_; }

    /// Shows the rows afresh in the order of their arrival; it neither queries nor drops any.
    void ReloadData();

    /// Orders the rows by that field wherever the trader's sorting leaves them equal.
    void AddFieldIndex(const QString& fieldName);

    [[nodiscard]] bool SaveLayout();

    // Each asks for the file and reports the outcome.
    void ExportAll() { Export(GridTextKey::AllFileFilter, std::nullopt); }
    void ExportXls() { Export(GridTextKey::XLSFileFilter, ExportFormat::Xls); }
    void ExportHtm() { Export(GridTextKey::HtmFileFilter, ExportFormat::Html); }
    void ExportTxt() { Export(GridTextKey::TXTFileFilter, ExportFormat::Text); }

    /// Where `SaveLayout` writes the dictionary.
    QString LayoutFile;

private:
    void BuildColumns();
    void RunCommand(const QString& name);
    void Export(GridTextKey filter, std::optional<ExportFormat> format);

    GridView& view_;
    GridMenu* menu_;
    QString gridId_;
};
