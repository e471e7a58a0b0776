#pragma once

#include "screens/framework/base/form_base.h"
#include "screens/framework/dialogs/node_items.h"

class PageControl;
class QListWidget;
class TQ7ButtonEdit;
struct LabelOption;

/// What a multi-level dialog offers, and where it starts. A key that its list lacks counts as none.
struct LevelChoice {
    TNodeItems Levels;
    std::optional<TNodeItems> Leaves;
    QString CurrentKey;
    QString LeafKey;
    bool ReportEveryLevel = false; ///< Else only the final choice is reported.
};

/// A drop-down in which the trader walks a tree, one tab for each level, and may pick a leaf from a searchable list.
class TfrmMultiLevelSelectDialog : public TfrmBase {
    Q_OBJECT

public:
    /// Shows one under the edit, not modally. It frees itself when it closes.
    static TfrmMultiLevelSelectDialog* DropDown(QWidget* targetEdit, LevelChoice choice);

signals:
    void OnSelect(const TNodeItem& item);

protected:
    void PrepareForm() override;
    void FormDeactivated() override;

    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class LevelTab;

    TfrmMultiLevelSelectDialog(QWidget* targetEdit, LevelChoice choice);

    void SetUpTabs();
    void SetUpLeafList();

    LevelTab* Tab(int index) const;
    void AddTab(const QString& parentKey, const TNodeItem* chosen = nullptr);
    void FillCurrentTab();
    void LabelClick(const LabelOption& label);

    bool HasLeavesUnder(const QString& key) const;
    void ListLeaves(const QString& key);
    void Finish(const TNodeItem& item);

    void FitWindow(const LevelTab& tab);
    void PlaceAtEdit();

    PageControl* const tab_Main;
    FlatPanel* const pl_Data;
    TQ7ButtonEdit* const ed_Search;
    QListWidget* const lb_Data;

    QPointer<QWidget> targetEdit_;
    LevelChoice choice_;
    std::vector<TNodeItem> listedLeaves_;
    std::optional<QPoint> grabbedAt_;
};
