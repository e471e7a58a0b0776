#pragma once

#include "screens/framework/base/frame_container_base.h"

#include <array>

class FlatPanel;
class LockPanel;
class QButtonGroup;
class QTimer;
class TVQFrameOrderTree;

/// The order pane: the function tree, the screen that it has chosen, and the buttons to lock, set up, hide and leave.
class TVQFrameOrderBase : public TFrameContainerBase {
    Q_OBJECT

public:
    TVQFrameOrderBase();

    /// Moves the focus to the chosen screen, or to the password while the pane is locked.
    void FocusWork();

protected:
    void InitFrame() override;
    void HandleMessage(WindowMessage& message) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum TreeKind { SPOT_TREE, FINANCING_TREE, TREE_COUNT };

    QWidget* LayOutTree();
    QWidget* LayOutButtons();
    void SwitchTree(TreeKind kind);
    void FunctionKeyPressed(int virtualKey);
    void WatchIdleTime(bool watch);
    void CountIdleSecond();
    bool IsLocked() const;
    void Lock();
    void Unlock();
    void LogOut();

    TVQFrameOrderTree* const FrameOrderTree_;
    FlatPanel* const pnlKind_;
    FlatPanel* const pnlWork_;
    LockPanel* const pnlLock_;
    QButtonGroup* const treeButtons_;
    QTimer* const tmrLock_;
    QWidget* btnSet_ = nullptr;
    QWidgetList paneButtons_; ///< Those that make no sense without a market pane.
    TreeKind tree_ = SPOT_TREE;
    std::array<int, TREE_COUNT> currentNodes_{};
    std::int64_t idleSeconds_ = 0;
};
