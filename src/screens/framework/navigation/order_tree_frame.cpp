#include "screens/framework/navigation/order_tree_frame.h"

#include "core/host/host_link.h"
#include "core/host/module_files.h"
#include "core/widgets/control_utilities.h"
#include "hostapi/host_codes.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QScopeGuard>

TFrameOrderTree::TFrameOrderTree()
    : TreeView(MakeControl<GuideTree>("TreeView"))
{
    Q7Container->SetFrameWidth(0);
    Fill(Q7Container, TreeView);
    connect(TreeView, &GuideTree::OnClick, this, [this] { ExecuteNode(SelectedNode()); });
}

void TFrameOrderTree::SetContainer(QWidget* panel)
{
    panel_ = panel;
    director_ = std::make_unique<TFrameDirector>(panel);
}

void TFrameOrderTree::BuildTree()
{
    if (IsBlank(TradeType))
        throw Error("交易模式TradeType不能为空!");
    if (!panel_)
        throw Error("显示容器不为能nil!");
    const QString file = GetModulePath() + guideFile_;
    if (!FileExists(file))
        return;
    GetGuideLoader().LoadGuide(file);
    GetGuideLoader().BuildTree(TreeView, TradeType, SettingsDataSet);
}

void TFrameOrderTree::SetGuideFile(const QString& fileName)
{
    if (SameText(fileName, guideFile_))
        return;
    currentNodeId_ = NO_NODE;
    FreeHostedForm();
    guideFile_ = fileName;
    BuildTree();
}

void TFrameOrderTree::SelectNode(int nodeId)
{
    if (nodeId == currentNodeId_)
        return;
    SelectNodeQuietly(nodeId);
    ExecuteNode(FindNode(nodeId));
}

void TFrameOrderTree::SelectNodeQuietly(int nodeId)
{
    if (QTreeWidgetItem* item = FindTreeNode(nodeId))
        TreeView->setCurrentItem(item);
}

void TFrameOrderTree::ExecuteNode(const TNodeDate* node)
{
    if (!node || !director_)
        return;
    // What the node does may rebuild the tree, and the node with it.
    const TNodeDate chosen = *node;
    if (chosen.Kind == NodeKind::Screen || chosen.Kind == NodeKind::HostForm || chosen.Kind == NodeKind::Query)
        ShowNode(chosen);
    else
        RunNode(chosen);
    FocusCurrentFrame();
}

bool TFrameOrderTree::IsNodeVisible(int nodeId) const
{
    const TNodeDate* node = FindNode(nodeId);
    return node && node->Visible == 1;
}

void TFrameOrderTree::RealignContent()
{
    if (hostedForm_)
        EmbedWindow(hostedForm_, panel_);
    if (TFrameBase* frame = CurrentFrame())
        frame->AlignFrame();
}

void TFrameOrderTree::InitFrame()
{
    TFrameContainerBase::InitFrame();
    LoadIcons();
    InitTreeSource();
    AfterTreeInit();
}

void TFrameOrderTree::DoneFrame()
{
    FreeHostedForm();
    FreeQueryFrames();
    if (director_)
        director_->FreeFrame();
    TFrameContainerBase::DoneFrame();
}

void TFrameOrderTree::InitTreeSource()
{
    GetGuideLoader().RightsKey = GetHostValue("Trade.FirmCtl") + u',' + GetHostState().rights;
}

void TFrameOrderTree::LoadIcons()
{
    if (const auto strip = ReadFile(GetModulePath() + "Client.icon"))
        TreeView->SetIcons(QImage::fromData(*strip));
}

void TFrameOrderTree::ShowNode(const TNodeDate& node)
{
    // A heading names nothing. Clearing the panel for it would leave a current node whose screen is gone for good.
    if (node.NodeId == currentNodeId_ || node.Target().isEmpty())
        return;
    currentNodeId_ = node.NodeId;
    FreeHostedForm();
    FreeQueryFrames();
    const auto uncover = qScopeGuard([this] { UncoverCurrentFrame(); });
    if (node.Kind == NodeKind::Screen) {
        UncoverCurrentFrame();
        director_->Construct(node.Target(), node.NodeId);
    } else if (node.Kind == NodeKind::HostForm) {
        director_->FreeFrame();
        Guarded([&] { ShowHostForm(node); });
    } else {
        ShowQuery(node);
    }
}

void TFrameOrderTree::RunNode(const TNodeDate& node)
{
    const auto reselect = qScopeGuard([this] { SelectNodeQuietly(currentNodeId_); });
    if (node.Kind == NodeKind::Action)
        DoNodeAction(node.NodeId, node.Target());
    else if (node.Kind == NodeKind::HostCommand)
        HostApp->RunCommand(node.Target());
    else
        HostApp->GetMessageBus()->Announce({.number = HOST_NODE_SELECTED, .p1 = node.NodeId});
}

void TFrameOrderTree::ShowHostForm(const TNodeDate& node)
{
    TDataInfo info;
    InitStringDataInfo(info, node.Param);
    if (!HostApp->CallService("RoRarar.RegisterFrame", node.ClassName, info) || !(info.kind & TDataInfo::OBJECT)
        || !info.window)
        return;
    hostedForm_ = info.window;
    hostedForm_->setWindowState(Qt::WindowNoState);
    hostedForm_->setProperty("HelpKeyword", node.Param);
    EmbedWindow(hostedForm_, panel_);
}

void TFrameOrderTree::ShowQuery(const TNodeDate& node)
{
    using Show = void (TFrameOrderTree::*)(QWidget*, const TNodeDate&);
    constexpr std::pair<const char*, Show> QUERY_CLASSES[] = {
        {"QueryFrame", &TFrameOrderTree::ShowThisQueryFrame},
        {"StruQueryFrame", &TFrameOrderTree::ShowStructQueryFrame},
        {"ZqQueryFrame", &TFrameOrderTree::ShowShareQueryFrame},
        {"DBQueryFrame", &TFrameOrderTree::ShowDBQueryFrame},
    };
    for (const auto& [className, show] : QUERY_CLASSES) {
        if (SameText(node.ClassName, QString(className)))
            (this->*show)(panel_, node);
    }
}

void TFrameOrderTree::FreeHostedForm()
{
    if (QWidget* form = std::exchange(hostedForm_, nullptr)) {
        form->hide();
        form->deleteLater();
    }
}

/// Shows the director's screen exactly when no other screen is in the panel.
void TFrameOrderTree::UncoverCurrentFrame()
{
    TFrameBase* current = director_->PanelFrame();
    if (!current)
        return;
    const auto frames = panel_->findChildren<TFrameBase*>(Qt::FindDirectChildrenOnly);
    current->setHidden(std::any_of(frames.begin(), frames.end(),
                                   [&](const TFrameBase* other) { return other != current && !other->isHidden(); }));
}

void TFrameOrderTree::FocusCurrentFrame()
{
    TFrameBase* frame = CurrentFrame();
    if (!frame || frame->isHidden())
        return;
    frame->AlignFrame();
    QWidget* field = frame->focusWidget();
    (field && field->isVisibleTo(frame) ? field : frame)->setFocus();
}
