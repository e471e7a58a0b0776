#pragma once

#include "screens/framework/navigation/order_tree_frame.h"

class TTZPFrameQueryBase;

/// The trading mode's function tree, with the lists that its query nodes open.
class TVQFrameOrderTree : public TFrameOrderTree {
    Q_OBJECT

public:
    static constexpr int NODE_INTERIOR_TRANSFER = 16;
    static constexpr int NODE_QUICK_ORDER = 20;

protected:
    void InitFrame() override;
    void InitTreeSource() override;
    void FreeQueryFrames() override;
    void ShowThisQueryFrame(QWidget* panel, const TNodeDate& node) override;
    void ShowShareQueryFrame(QWidget* panel, const TNodeDate& node) override;
    void DoNodeAction(int nodeId, const QString& target) override;

private:
    void OpenQueryFrame(TTZPFrameQueryBase* frame, QWidget* panel, const TNodeDate& node);

    QPointer<TTZPFrameQueryBase> queryFrame_;
};
