#pragma once

#include "screens/framework/base/frame_builder.h"
#include "screens/framework/base/frame_container_base.h"
#include "screens/framework/navigation/guide_tree.h"

/// The navigation tree, which shows what a node names in a display panel.
///
/// A descendant sets `TradeType` in its `InitFrame`; the owner then calls `SetContainer` and `BuildTree`.
class TFrameOrderTree : public TFrameContainerBase {
    Q_OBJECT

public:
    static constexpr int NO_NODE = -1;

    void SetContainer(QWidget* panel);

    /// Raises an `Error` without a trade type or a panel. A missing guide file leaves the tree as it is.
    virtual void BuildTree();
    virtual void RebuildTree() { BuildTree(); }

    /// A file beside the library. Another one than the present is built at once, with no node current.
    void SetGuideFile(const QString& fileName);

    /// As a click on that node, unless it is the current one.
    void SelectNode(int nodeId);
    void SelectNodeQuietly(int nodeId);
    void ExecuteNode(const TNodeDate* node);

    /// The node whose screen is shown.
    int CurrentNodeId() const { return currentNodeId_; }
    const TNodeDate* FindNode(int nodeId) const { return TreeView->NodeOf(FindTreeNode(nodeId)); }
    QTreeWidgetItem* FindTreeNode(int nodeId) const { return TreeView->FindItem(nodeId); }
    const TNodeDate* SelectedNode() const { return TreeView->SelectedNode(); }
    bool IsNodeVisible(int nodeId) const;

    /// The screen that was last shown by class name; it is hidden while a query screen is in the panel.
    TFrameBase* CurrentFrame() const { return director_ ? director_->Frame() : nullptr; }

    virtual void RealignContent();

    GuideTree* const TreeView;

protected:
    TFrameOrderTree();

    void InitFrame() override;
    void DoneFrame() override;

    /// Sets `GetGuideLoader().RightsKey`.
    virtual void InitTreeSource();
    virtual void LoadIcons();
    virtual void AfterTreeInit() {}

    /// Runs before anything else is shown in the panel.
    virtual void FreeQueryFrames() {}

    // For a query node whose class is "QueryFrame", "StruQueryFrame", "ZqQueryFrame" and "DBQueryFrame".
    virtual void ShowThisQueryFrame(QWidget* /*panel*/, const TNodeDate&) {}
    virtual void ShowStructQueryFrame(QWidget* /*panel*/, const TNodeDate&) {}
    virtual void ShowShareQueryFrame(QWidget* /*panel*/, const TNodeDate&) {}
    virtual void ShowDBQueryFrame(QWidget* /*panel*/, const TNodeDate&) {}

    virtual void DoNodeAction(int /*nodeId*/, const QString& /*target*/) {}

    QString TradeType;
    /// The trader's overrides of the nodes; it may be none.
    const DataSet* SettingsDataSet = nullptr;

private:
    void ShowNode(const TNodeDate& node);
    void RunNode(const TNodeDate& node);
    void ShowHostForm(const TNodeDate& node);
    void ShowQuery(const TNodeDate& node);
    void FreeHostedForm();
    void UncoverCurrentFrame();
    void FocusCurrentFrame();

    QString guideFile_ = "GuideTree.Dat";
    QPointer<QWidget> panel_;
    std::unique_ptr<TFrameDirector> director_;
    QPointer<QWidget> hostedForm_;
    int currentNodeId_ = NO_NODE;
};
