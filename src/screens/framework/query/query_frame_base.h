#pragma once

#include "screens/framework/query/grid_frame_base.h"

/// A grid under a tool bar with a query button. It shows sides and market prices in words.
class TFrameQueryBase : public TFrameCxDBGridBase {
    Q_OBJECT

public:
    virtual void ExecuteQuery() = 0;
    virtual void ExportGrid() = 0;
    virtual void PreviewGrid() = 0;
    virtual void ReloadGrid() = 0;

    /// Hides the records that `FilterText` does not match; every load ends with it.
    virtual void ApplyGridFilter();
    virtual void ShowFilterDialog();

    /// Queries are suspended during every load; for a stretch of your own use `QuerySuspension`.
    bool Suspended() const { return suspended_; }
    virtual void SuspendQuery() { suspended_ = true; }
    virtual void ResumeQuery() { suspended_ = false; }
    virtual void QueryIfIdle();

    /// Blank, or a text from `FieldFilter`.
    QString FilterText;
    /// A price of 0 reads "市价".
    bool ShowMarketPrice = true;
    /// Runs after the frame's own rules for sides and prices.
    DrawCellHandler OnCustomDrawCell;

    /// The tool bar; hide it for a list that is a page of another screen.
    TQ7Container* const Q7ContainerTool;
    TQ7BitBtn* const btnQuery;
    TQ7BitBtn* const btnExport;
    TQ7BitBtn* const btnPreview;

    // The tool bar's two rows of controls: the conditions, and the buttons that begin with the query button.
    QHBoxLayout* const ConditionLayout;
    QHBoxLayout* const ToolLayout;

protected:
    TFrameQueryBase();

    void InitFrame() override;

    /// Adds a button to the tool bar that does nothing while the list is empty.
    void AddRowTool(const QString& name, const QString& caption, const std::function<void()>& action);

    /// What the query button does.
    virtual void QueryClick() { ExecuteQuery(); }

private:
    void DrawCell(const Record& row, const QString& field, CellLook& look) const;

    bool suspended_ = false;
};

/// Keeps a frame's automatic queries away while it lives.
class QuerySuspension {
public:
    explicit QuerySuspension(TFrameQueryBase& frame);
    ~QuerySuspension();
    Q_DISABLE_COPY_MOVE(QuerySuspension)

private:
    QPointer<TFrameQueryBase> frame_;
    bool wasSuspended_;
};
