#pragma once

#include "controls/cards/market_grid.h"
#include "screens/framework/base/frame_container_base.h"

class FlatPanel;
class QHBoxLayout;
class TQ7ButtonEdit;

/// The base of the screens that show their records as cards, under a tool bar with a search box.
///
/// A descendant calls `LoadFunctionTemplate` from `FunctionCodeChanged`, sets its function code in `InitFrame`, and
/// hands its records to `UpdateRow` in `QueryData`, inside one `MarketGridUpdate` of `Grid`.
class TFrameMarketGrid : public TFrameContainerBase {
    Q_OBJECT

public:
    const QString& FunctionCode() const { return functionCode_; }
    void SetFunctionCode(const QString& code); ///< The present code, in any case, changes nothing.
    QString GetKeyFields() const { return keyFields_.join(u','); }
    void SetKeyFields(const QString& commaText);

    /// `text` is NAME=value items between `FIELD_SEPARATOR`s. A blank key or text is ignored.
    virtual void UpdateRow(const QString& key, const QString& text);
    int GetRowCount() const { return Grid.GetRowCount(); }
    virtual void QueryData() {}

    /// Removes the rows and the filter of `SetFilter`; the template's own filters stay.
    virtual void ClearGrid();

    /// Replaces the previous one. It compares texts, and raises an `Error` for a symbol that the grid does not know.
    virtual void SetFilter(const QString& field, const QString& symbol, const QString& value);
    void ApplySearch(const QString& text);

    /// Does not show `pnlHint` when it is hidden.
    virtual void ShowHintText(const QString& text, Color color);

    FlatPanel* const pnlTools;
    TQ7ButtonEdit* const be_KeyWord;
    QLabel* const img1;
    FlatPanel* const plMarketGrid;
    FlatPanel* const pnlHint;
    TQ7MarketGridWrap& Grid;

    /// What the function's dictionary item adds for the screen.
    QString Extension;

protected:
    TFrameMarketGrid();

    void InitFrame() override;
    void DoneFrame() override;

    virtual void FunctionCodeChanged() { ClearGrid(); }
    virtual void LoadDefaultTemplate();

    /// Takes caption, `Extension` and template from the function's item under "SimpleFrame", or else the default
    /// template.
    void LoadFunctionTemplate();

    /// Puts a control at the left of the tool bar, after those that are there.
    void AddTool(QWidget* control);

    virtual void ComponentClick(const ComponentClickInfo&) {}
    virtual void SearchChanged() {}

    /// Writes "SYS_SELECTED" into every visible row: "Y" at that node and "N" elsewhere.
    virtual void SelectRow(int node);

private:
    void LayOutSearchBox();
    void LoadTemplateIfExists(const QString& name);
    void SearchKeyUp(const KeyStroke& key);
    void SaveRows() const;

    QHBoxLayout* tools_;
    int toolCount_ = 0;
    QString functionCode_;
    QStringList keyFields_{"Key"};
};
