#pragma once

#include "core/dictionary/function_code_xml.h"
#include "core/text/field_list.h"
#include "screens/framework/query/query_frame_base.h"

enum class CheckMode { Clear = 0, Set = 1, Invert = 2 };

/// The module's list: its definition by function code, loading with progress, and the CHECK column.
///
/// A list of local rows derives from this: `InitQueryDefinition` calls `LoadDefinition`, `ExecuteQuery` calls
/// `LoadData`, and `LoadRows` calls `AddRow`.
class TTZPFrameQueryBase : public TFrameQueryBase {
    Q_OBJECT

public:
    /// Queries too, when the settings and `AutoQuery` allow it.
    void RefreshFrame() override;
    void ExportGrid() override { Formatter->ExportAll(); }
    void PreviewGrid() override {}
    void ReloadGrid() override { Formatter->ReloadData(); }

    /// Another code than the present one loads its definition.
    void SetFunctionCode(const QString& code);
    const QString& FunctionCode() const { return functionCode_; }

    /// Field names separated by commas.
    const QString& KeyFields() const { return keyFields_; }
    void SetKeyFields(const QString& commaText);

    /// Appends a row of NAME=value items separated by 0x01.
    virtual void AddRow(const QString& row);
    void AddRow(const FieldList& row) { AddRow(row.ToText()); }

    // These leave out the records that `FilterText` hides, and do nothing in a grid without the field CHECK.
    virtual void SetAllChecks(CheckMode mode);
    std::vector<GridRow> CheckedRows() const;
    QStringList GetCheckedValues(const QString& fieldName) const;

    /// When the grid has that field, the current row's OPT becomes "NULL".
    void MarkRowOpt(const QString& fieldName);

    /// May change a row before it is added; a blank one is left out.
    std::function<void(QString& row)> OnBeforeAddRow;
    bool AutoQuery = true;

    /// The tool bar's caption.
    FlatPanel* const RzPanel1;

protected:
    enum class Progress { Start = 401, Step = 402, End = 403 };

    TTZPFrameQueryBase();

    void InitFrame() override;

    virtual void InitQueryDefinition() {}
    virtual void ResetQueryInfo() { ProtocolNumber = 0; }

    /// Takes the caption, key fields, template variables, `AutoQuery` and grid from the group's item for the function
    /// code. Without such an item it runs `ResetQueryInfo` and gives none.
    const TFunctionCodeItem* LoadDefinition(const QString& group);

    /// Replaces the rows by those that `LoadRows` adds. Unless `hint` is blank, the host is told of the count.
    virtual void LoadData(int rowCount = 0, const QString& hint = {});
    virtual void LoadRows() {}
    virtual void BeforeAddRow(QString& row);

    /// `LoadData` with the rows from `fill`. A failure is logged and shown as a notice.
    void Load(int rowCount, const QString& hint, const std::function<void()>& fill);

    /// Adds `rowAt` of 0 to `RowTotal` - 1, reporting the progress.
    void AddRows(const std::function<QString(int index)>& rowAt);

    /// The row after `BeforeAddRow`, with its template variables; blank when it is to be left out.
    QString CompleteRow(QString row);

    void ReportProgress(Progress code, int position = 0) const;
    void ShowHostText(const QString& text) const;

    /// The request as Ctrl+Shift+H shows it.
    virtual QString ProtocolText() const;

    int RowTotal = 0;
    int ProtocolNumber = 0;
    QString TemplateVars;

private:
    QString functionCode_;
    QString keyFields_;
};
