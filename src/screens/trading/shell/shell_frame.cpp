/*
 * Builds the order pane and steers it: function tree on the left, chosen screen in the middle,
 * column of buttons on the right. Host messages arrive in HandleMessage and become a node
 * selection, a function key, a realignment, or the start or stop of the idle clock. The fields
 * tree_ and currentNodes_ remember which tree is shown and where the other was left. Whether the
 * pane is locked is kept in the lock panel's hidden state, which Lock and Unlock change and
 * IsLocked reads. The constructor reads no settings; InitFrame applies them and selects the first
 * node.
 */
#include "screens/trading/shell/shell_frame.h"

#include "controls/input/handlers.h"
#include "core/host/host_link.h"
#include "core/messages/module_messages.h"
#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "hostapi/host_codes.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/flat_panel.h"
#include "screens/framework/base/skin_handler.h"
#include "screens/trading/financing/financing_opening.h"
#include "screens/trading/orders/quick_order_form.h"
#include "screens/trading/settings/settings_dialog.h"
#include "screens/trading/shell/function_tree.h"
#include "screens/trading/shell/lock_panel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialog>
#include <QTimer>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

constexpr int MINIMUM_HEIGHT = 270;
constexpr int TREE_WIDTH = 150;
constexpr int TREE_BUTTON_HEIGHT = 25;
constexpr int BUTTON_COLUMN_WIDTH = 49;
constexpr int BUTTON_HEIGHT = 26;
constexpr int BUTTON_SPACING = 4;
constexpr int LOCK_PANEL_LIFT = 50;
constexpr int SECONDS_PER_MINUTE = 60;

// What sets one function tree apart: the name and caption of its button, the guide file it is read
// from and its background.
struct Tree {
    const char* button;
    const char* caption;
    const char* guideFile;
    Color color;
};

// The order must follow TreeKind. The position here is also the button's id in treeButtons_ and
// the row in KEY_NODES, so a new tree needs an entry in all three places.
constexpr Tree TREES[] = {{"btnFS", "发  售", "GuideTree.Dat", SCREEN_COLOR},
                          {"btnRZ", "借款借货", "RZGuideTree.Dat", 0xF4FCFF}};

/// The nodes of F1 to F7 in each tree; 0 is none.
constexpr int KEY_NODES[][7] = {{1, 2, 3, 5, 0, 9, 0}, {1, 2, 3, 4, 5, 6, 7}};

/// That screen keeps F1 and F2 for moving between its panels.
constexpr int NODE_TWO_PANELS = 9;

/// Cancels the menus, questions and dialogs that stand over `window`, the topmost first.
void DismissWindowsOver(const QWidget* window)
{
    // Hiding a popup makes the one beneath it active, so nested menus close from the top down.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->hide();
    // The loop stops at `window` itself, so a pane that lives in a modal window does not close its
    // own host.
    for (QWidget* modal; (modal = QApplication::activeModalWidget()) && modal != window;) {
        // Rejecting may delete the dialog, and the QPointer then turns null instead of dangling.
        const QPointer dialog = qobject_cast<QDialog*>(modal);
        if (!dialog)
            return;
        // The dialog is hidden at once, but the code that opened it with an event loop of its own
        // goes on only after this call has returned.
        dialog->reject();
        // A dialog that refuses to close would be found again on the next pass, and the loop would
        // never end.
        if (dialog && dialog->isVisible())
            return;
    }
}

} // namespace

TVQFrameOrderBase::TVQFrameOrderBase()
    : FrameOrderTree_(DesignFrame<TVQFrameOrderTree>("FrameOrderTree"))
    , pnlKind_(MakeControl<FlatPanel>("pnlKind"))
    , pnlWork_(MakeControl<FlatPanel>("pnlWork"))
    , pnlLock_(MakeControl<LockPanel>("pnlLock", {}, this))
    , treeButtons_(new QButtonGroup(this))
    , tmrLock_(new QTimer(this))
{
    setMinimumHeight(MINIMUM_HEIGHT);
    Q7Container->SetFrameWidth(0);
    Q7Container->SetColor(SCREEN_COLOR);
    pnlWork_->SetColor(SCREEN_COLOR);
    auto* row = new QHBoxLayout(Q7Container);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(LayOutTree());
    row->addWidget(pnlWork_, 1);

    // The buttons stay in their place while the lock hides the work area.
    QSizePolicy keepsItsPlace = Q7Container->sizePolicy();
    // Without this the button column would slide to the left when Lock hides the container.
    keepsItsPlace.setRetainSizeWhenHidden(true);
    Q7Container->setSizePolicy(keepsItsPlace);
    // The cast is unchecked: it holds as long as the base class lays itself out with a QBoxLayout.
    auto* frameLayout = static_cast<QBoxLayout*>(layout());
    frameLayout->setDirection(QBoxLayout::LeftToRight);
    frameLayout->addWidget(LayOutButtons());

    // The explicit hide keeps Qt from showing this child together with the pane, which would then
    // count as locked. The panel is in no layout; resizeEvent places it.
    pnlLock_->hide();
    connect(pnlLock_, &LockPanel::Unlocked, this, &TVQFrameOrderBase::Unlock);
    tmrLock_->setObjectName("tmrLock");
    tmrLock_->setInterval(1s);
    // The timer is set up here but not started; that waits for WatchIdleTime.
    tmrLock_->callOnTimeout(this, [this] { RunHandler([this] { CountIdleSecond(); }); });
}

QWidget* TVQFrameOrderBase::LayOutTree()
{
    auto* kinds = new QHBoxLayout(pnlKind_);
    kinds->setContentsMargins({});
    kinds->setSpacing(0);
    for (int kind = 0; const Tree& tree : TREES) {
        auto* button = AddControl<QToolButton>(kinds, tree.button, tree.caption);
        button->setCheckable(true);
        button->setChecked(kind == tree_);
        button->setAutoRaise(true);
        // With their captions ignored, the buttons share the narrow row evenly whatever the length
        // of their texts.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        treeButtons_->addButton(button, kind++);
    }
    connect(treeButtons_, &QButtonGroup::idClicked, this, [this](int kind) {
        RunHandler([&] { SwitchTree(static_cast<TreeKind>(kind)); });
        // The group has already checked the clicked button when this runs. Setting the check from
        // tree_ puts it back if SwitchTree refused the change.
        treeButtons_->button(tree_)->setChecked(true);
    });
    pnlKind_->setFixedHeight(TREE_BUTTON_HEIGHT);
    pnlKind_->SetColor(SCREEN_COLOR);
    pnlKind_->SetBorder(PanelBorder::Flat, sdBottom);

    auto* panel = MakeControl<FlatPanel>("pnlTree");
    panel->setFixedWidth(TREE_WIDTH);
    panel->SetBorder(PanelBorder::Flat, sdRight);
    Fill(panel, pnlKind_, 0);
    Fill(panel, FrameOrderTree_);
    return panel;
}

QWidget* TVQFrameOrderBase::LayOutButtons()
{
    auto* panel = MakeControl<FlatPanel>("pnlButtons");
    panel->setFixedWidth(BUTTON_COLUMN_WIDTH);
    panel->SetBorder(PanelBorder::Flat, sdLeft);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(BUTTON_SPACING, BUTTON_SPACING, BUTTON_SPACING, BUTTON_SPACING);
    column->setSpacing(BUTTON_SPACING);
    // The button is returned so that the caller can keep those whose state changes later: btnSet_
    // is disabled by Lock, and paneButtons_ are shown or hidden by InitFrame.
    const auto add = [column](const char* name, const char* caption, std::function<void()> onClick) {
        TQ7BitBtn* button = MakeButton(name, caption, std::move(onClick));
        button->setFixedHeight(BUTTON_HEIGHT);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        column->addWidget(button);
        return button;
    };
    add("btnLock", "锁定", [this] { Lock(); });
    btnSet_ = add("btnSet", "设置", [] { CreateForm<TfrmTZPFormParamsSet>()->ShowModal(); });
    paneButtons_ << add("btnHide", "隐藏", [] { SendModuleCommand(MainFormWindow, NOTIFY_LAYOUT, 0); });
    paneButtons_ << add("btnExit", "退出", [this] { LogOut(); });
    column->addStretch();
    ApplySkin(panel);
    return panel;
}

void TVQFrameOrderBase::InitFrame()
{
    TFrameContainerBase::InitFrame();
    const TSelfParams& params = GetSelfParams();
    // In the order of TreeKind. The first is selected at the end of this method, the second when
    // the trader first switches to the financing tree.
    currentNodes_ = {params.ConfigEx.FirstShowFrameID, params.ConfigEx.RZFirstShowFrameID};
    OrderShellWindow = FrameWindow();
    pnlKind_->setVisible(params.Config.RZRHVisible);
    for (QWidget* button : std::as_const(paneButtons_))
        button->setVisible(GetHostState().layout != HostLayout::NoMarketPane);

    FrameOrderTree_->ShowFrame();
    FrameOrderTree_->SetContainer(pnlWork_);
    FrameOrderTree_->RebuildTree();
    // Selected last, once the tree has its work panel and its nodes.
    FrameOrderTree_->SelectNode(currentNodes_[SPOT_TREE]);
}

void TVQFrameOrderBase::FocusWork()
{
    if (IsLocked())
        return pnlLock_->setFocus();
    // The field that last had the focus may be missing or lie on a screen that is now hidden; the
    // work panel itself then takes the focus.
    QWidget* field = pnlWork_->focusWidget();
    (field && field->isVisibleTo(pnlWork_) ? field : pnlWork_)->setFocus();
}

void TVQFrameOrderBase::HandleMessage(WindowMessage& message)
{
    switch (message.number) {
    case WM_MODULE_COMMAND:
        if (message.p2 == NOTIFY_LAYOUT)
            FrameOrderTree_->SelectNode(static_cast<int>(message.p1));
        break;
    case WM_MODULE_LAYOUT:
        if (message.p2 == NOTIFY_LAYOUT)
            FrameOrderTree_->RealignContent();
        break;
    case WM_MODULE_HOSTKEY:
        return FunctionKeyPressed(static_cast<int>(message.p1));
    case WM_MODULE_LOCK:
        // A p2 of 1 starts the idle clock, and any other value stops and clears it.
        return WatchIdleTime(message.p2 == 1);
    }
}

void TVQFrameOrderBase::resizeEvent(QResizeEvent* event)
{
    TFrameContainerBase::resizeEvent(event);
    // Centred, then lifted a little. In a pane of 800 by 600 a lock panel of 300 by 200 leaves 500
    // by 400, so it goes to x = 250 and y = 200 - 50 = 150.
    const QSize room = size() - pnlLock_->size();
    pnlLock_->move(room.width() / 2, room.height() / 2 - LOCK_PANEL_LIFT);
}

void TVQFrameOrderBase::SwitchTree(TreeKind kind)
{
    // A refused financing check leaves tree_, the guide file and the remembered nodes untouched.
    if (kind == tree_ || (kind == FINANCING_TREE && !CheckFinancingStatus()))
        return;
    // The right side is evaluated first, and exchange yields the old kind, so the old tree's node
    // is stored under the old tree. This must come before SetGuideFile changes what the tree
    // shows.
    currentNodes_[std::exchange(tree_, kind)] = FrameOrderTree_->CurrentNodeId();
    FrameOrderTree_->SetGuideFile(TREES[kind].guideFile);
    FrameOrderTree_->SelectNode(currentNodes_[kind]);
    FrameOrderTree_->TreeView->SetColor(TREES[kind].color);
}

void TVQFrameOrderBase::FunctionKeyPressed(int virtualKey)
{
    // Keys count only while the focus is inside this pane. With no focus widget in the window
    // isAncestorOf gets null and answers false, so the key is dropped.
    if (virtualKey < VK_F1 || virtualKey > VK_F8 || IsLocked() || !isAncestorOf(window()->focusWidget()))
        return;
    // F8 has no column in KEY_NODES, so it must return before the lookup below.
    if (virtualKey == VK_F8) {
        if (tree_ == SPOT_TREE && FrameOrderTree_->IsNodeVisible(TVQFrameOrderTree::NODE_QUICK_ORDER))
            ShowPopDownOrder();
        return;
    }
    const bool keptByScreen = virtualKey <= VK_F2 && FrameOrderTree_->CurrentNodeId() == NODE_TWO_PANELS;
    // F3 gives column 2: node 3 in either tree. F5 gives column 4, which is 0 and does nothing in
    // the spot tree but selects node 5 in the financing tree.
    if (const int node = KEY_NODES[tree_][virtualKey - VK_F1]; node != 0 && !keptByScreen)
        FrameOrderTree_->SelectNode(node);
}

void TVQFrameOrderBase::WatchIdleTime(bool watch)
{
    // Stopping also clears the count. A repeated start while the timer runs changes nothing, so
    // the seconds counted so far are kept.
    if (!watch) {
        tmrLock_->stop();
        idleSeconds_ = 0;
    } else if (!tmrLock_->isActive()) {
        tmrLock_->start();
    }
}

void TVQFrameOrderBase::CountIdleSecond()
{
    const std::int64_t minutes = GetSelfParams().ConfigEx.LockInterfaceTime;
    // A setting of 0 turns the automatic lock off. With 5 the limit is 300: ticks 1 to 299 return
    // here, and tick 300 locks.
    if (minutes == 0 || IsLocked() || ++idleSeconds_ < minutes * SECONDS_PER_MINUTE)
        return;
    // The clock rests from here until the host asks for it again.
    WatchIdleTime(false);
    Lock();
}

bool TVQFrameOrderBase::IsLocked() const
{
    // isVisible would also be false while a parent window is hidden, and a locked pane would then
    // pass for an unlocked one.
    return !pnlLock_->isHidden();
}

void TVQFrameOrderBase::Lock()
{
    // Whoever comes by must find nothing that still trades, nor the settings.
    DismissWindowsOver(window());
    // Closed by a call of its own, since the loops above reach popups and modal dialogs and no
    // other windows.
    ClosePopDownOrder();
    btnSet_->setEnabled(false);
    pnlLock_->show();
    // Before the work area goes, or the focus would pass through each of its fields.
    if (pnlLock_->isVisible())
        pnlLock_->setFocus();
    Q7Container->hide();
}

void TVQFrameOrderBase::Unlock()
{
    Q7Container->show();
    btnSet_->setEnabled(true);
    // Must precede FocusWork, which would otherwise find the pane still locked and send the focus
    // to the lock panel.
    pnlLock_->hide();
    FocusWork();
}

void TVQFrameOrderBase::LogOut()
{
    if (!Confirm(MessageText("m2099")))
        return;
    if (GetHostState().layout == HostLayout::NoMarketPane)
        return EndProcess();
    // There may be no service to close, and a failure to close must not keep the host from
    // learning of the logout below.
    if (TradeService)
        Guarded([] { TradeService->Close(); });
    HostApp->SetHostValue("Trade.TraderID", {});
    SendModuleCommand(MainFormWindow, HOST_LOGGED_OUT);
}
