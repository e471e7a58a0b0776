#include "screens/framework/dialogs/multi_level_select_dialog.h"

#include "controls/edits/button_edit.h"
#include "controls/input/handlers.h"
#include "controls/lists/label_group.h"
#include "platform/text.h"
#include "screens/framework/base/page_control.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabBar>

namespace {

constexpr Color TEXT_COLOR = 0xA75E00;
constexpr Color FRAME_COLOR = 0x6BC7E9;
constexpr int WINDOW_WIDTH = 511;
constexpr int MARGIN = 8;
constexpr int LABEL_COLUMNS = 4;
constexpr int LIST_HEIGHT_UNDER_LABELS = 120;
constexpr int LIST_HEIGHT_ALONE = 200;
constexpr int LEAF_HEIGHT = 20;
constexpr int INITIALS_DROP = 3;
constexpr int INITIALS_ROLE = Qt::UserRole;
constexpr QSize CLOSE_BUTTON_SIZE(20, 20);
constexpr char OPEN_TAB_CAPTION[] = "请选择";
/// The parent key that area tables give to their top level.
constexpr char ROOT_KEY[] = "0";

/// A leaf's name with its initials behind it.
class LeafDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), LEAF_HEIGHT};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        constexpr int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        const bool hot = option.state.testFlag(QStyle::State_MouseOver);
        const QString name = index.data().toString();
        const QRect nameArea = option.rect.adjusted(MARGIN, 0, 0, 0);
        const int initialsLeft = option.fontMetrics.horizontalAdvance(name) + MARGIN;

        painter->save();
        FillRect(*painter, option.rect, hot ? TEXT_COLOR : clWhite);
        DrawText(*painter, nameArea, flags, name, hot ? clWhite : TEXT_COLOR);
        painter->setFont(MakeFont(option.font.family(), 8));
        DrawText(*painter, nameArea.adjusted(initialsLeft, INITIALS_DROP, 0, 0), flags,
                 LowerCase(index.data(INITIALS_ROLE).toString()), clGray);
        if (option.state.testFlag(QStyle::State_HasFocus))
            DrawDottedFrame(*painter, option.rect);
        painter->restore();
    }
};

QIcon DropArrow()
{
    QPixmap arrow(7, 4);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    for (int y = 0; y < arrow.height(); ++y)
        FillRect(painter, {y, y, arrow.width() - 2 * y, 1}, TEXT_COLOR);
    return arrow;
}

/// Drops the levels that lead to no leaf and the keys that name nothing.
LevelChoice Settled(LevelChoice choice)
{
    if (choice.Leaves)
        choice.Levels = choice.Levels.LeadingTo(*choice.Leaves);
    const TNodeItem* leaf = choice.Leaves ? choice.Leaves->FindByKey(choice.LeafKey) : nullptr;
    if (leaf && choice.CurrentKey.isEmpty())
        choice.CurrentKey = leaf->ParentKey;
    if (!choice.Levels.FindByKey(choice.CurrentKey))
        choice.CurrentKey.clear();
    if (!leaf || choice.CurrentKey.isEmpty())
        choice.LeafKey.clear();
    return choice;
}

} // namespace

/// The children of one level. It remembers keys, since a caption such as "市辖区" occurs under many parents.
class TfrmMultiLevelSelectDialog::LevelTab : public TJXLabelGroup {
public:
    explicit LevelTab(QString parent)
        : parentKey(std::move(parent))
    {
        columns = LABEL_COLUMNS;
        labelFont = {.color = TEXT_COLOR};
    }

    void List(const TNodeItems& levels)
    {
        BeginUpdate();
        Clear();
        for (const TNodeItem& item : levels.ChildrenOf(parentKey))
            AddLabel({item.Key, item.Caption, item.FullName, item.Key == chosenKey});
        EndUpdate();
    }

    const QString parentKey;
    QString chosenKey;
};

TfrmMultiLevelSelectDialog* TfrmMultiLevelSelectDialog::DropDown(QWidget* targetEdit, LevelChoice choice)
{
    auto* dialog = new TfrmMultiLevelSelectDialog(targetEdit, std::move(choice));
    // Only its own children get input while a modal dialog is open.
    dialog->SetUp(targetEdit->window());
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

TfrmMultiLevelSelectDialog::TfrmMultiLevelSelectDialog(QWidget* targetEdit, LevelChoice choice)
    : tab_Main(MakeControl<PageControl>("tab_Main"))
    , pl_Data(MakeControl<FlatPanel>("pl_Data"))
    , ed_Search(MakeControl<TQ7ButtonEdit>("ed_Search"))
    , lb_Data(MakeControl<QListWidget>("lb_Data"))
    , targetEdit_(targetEdit)
    , choice_(Settled(std::move(choice)))
{
    setWindowTitle(OPEN_TAB_CAPTION);
    setAttribute(Qt::WA_DeleteOnClose);
    SetBorderStyle(BorderStyle::None);
    SetUpTabs();
    SetUpLeafList();

    auto* back = MakeControl<FlatPanel>("RzPanel1");
    back->SetColor(clWhite);
    back->SetBorder(PanelBorder::Flat);
    back->SetFlatColor(clGray);
    Fill(back, tab_Main, 0);
    Fill(back, pl_Data, 0);
    back->layout()->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
    Fill(this, back);
}

void TfrmMultiLevelSelectDialog::SetUpTabs()
{
    tab_Main->SetColors({.background = clWhite,
                         .frame = FRAME_COLOR,
                         .unselectedTab = clWhite,
                         .selectedText = TEXT_COLOR,
                         .unselectedText = TEXT_COLOR,
                         .hotText = TEXT_COLOR});
    connect(tab_Main, &PageControl::OnChange, this, &TfrmMultiLevelSelectDialog::FillCurrentTab);

    auto* closeButton = MakeControl<TQ7ControlButton>("btnClose");
    closeButton->setFixedSize(CLOSE_BUTTON_SIZE);
    closeButton->SetFlat(true);
    closeButton->SetColor(clWhite);
    closeButton->SetGlyph(ButtonKindGlyph(bkReject));
    connect(closeButton, &TQ7ControlButton::OnClick, this, &QWidget::close);
    tab_Main->setCornerWidget(closeButton);
}

void TfrmMultiLevelSelectDialog::SetUpLeafList()
{
    ed_Search->setPlaceholderText("  可输入拼音简写或汉字进行模糊查找");
    ed_Search->SetButtonKind(bkReject);
    ed_Search->SetBtnHint(TQ7ButtonEdit::MAIN_BUTTON, "清空");
    ed_Search->SetFrameColor(FRAME_COLOR);
    ed_Search->SetFrameSides(sdBottom);
    connect(ed_Search, &TQ7ButtonEdit::OnChange, this, [this] { ListLeaves(choice_.CurrentKey); });
    connect(ed_Search, &TQ7ButtonEdit::OnButtonClick, this, [this] {
        ed_Search->Clear();
        ed_Search->setFocus();
    });
    EventsOf(ed_Search)->onKeyUp.Add(this, [this](KeyStroke& key) {
        if (key.key != Qt::Key_Escape)
            return;
        key.Swallow();
        if (ed_Search->GetText().isEmpty())
            close();
        else
            ed_Search->Clear();
    });

    lb_Data->setFrameShape(QFrame::NoFrame);
    lb_Data->setItemDelegate(new LeafDelegate(lb_Data));
    lb_Data->viewport()->setAttribute(Qt::WA_Hover);
    connect(lb_Data, &QListWidget::clicked, this,
            [this](const QModelIndex& index) { Finish(TNodeItem(listedLeaves_[index.row()])); });

    pl_Data->SetBorder(PanelBorder::Flat);
    pl_Data->SetFlatColor(FRAME_COLOR);
    Fill(pl_Data, ed_Search, 0);
    Fill(pl_Data, lb_Data);
}

void TfrmMultiLevelSelectDialog::PrepareForm()
{
    TfrmBase::PrepareForm();
    QString parentKey;
    for (const TNodeItem& level : choice_.Levels.PathTo(choice_.CurrentKey))
        AddTab(std::exchange(parentKey, level.Key), &level);

    if (choice_.CurrentKey.isEmpty() || !choice_.LeafKey.isEmpty())
        AddTab(choice_.CurrentKey);
    if (!choice_.LeafKey.isEmpty())
        ed_Search->SetText(choice_.Leaves->FindByKey(choice_.LeafKey)->FullName);
}

void TfrmMultiLevelSelectDialog::FormDeactivated()
{
    if (isVisible())
        close();
}

void TfrmMultiLevelSelectDialog::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}

void TfrmMultiLevelSelectDialog::mousePressEvent(QMouseEvent* event)
{
    grabbedAt_ = event->globalPosition().toPoint() - pos();
}

void TfrmMultiLevelSelectDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (grabbedAt_)
        move(event->globalPosition().toPoint() - *grabbedAt_);
}

void TfrmMultiLevelSelectDialog::mouseReleaseEvent(QMouseEvent*)
{
    grabbedAt_.reset();
}

TfrmMultiLevelSelectDialog::LevelTab* TfrmMultiLevelSelectDialog::Tab(int index) const
{
    return static_cast<LevelTab*>(tab_Main->widget(index));
}

void TfrmMultiLevelSelectDialog::AddTab(const QString& parentKey, const TNodeItem* chosen)
{
    auto* tab = new LevelTab(parentKey);
    if (chosen)
        tab->chosenKey = chosen->Key;
    connect(tab, &LevelTab::OnLabelClick, this, &TfrmMultiLevelSelectDialog::LabelClick);
    tab_Main->setCurrentIndex(tab_Main->addTab(tab, DropArrow(), chosen ? chosen->Caption : OPEN_TAB_CAPTION));
}

void TfrmMultiLevelSelectDialog::FillCurrentTab()
{
    LevelTab* tab = Tab(tab_Main->currentIndex());
    if (!tab)
        return;
    tab->List(choice_.Levels);
    pl_Data->setVisible(HasLeavesUnder(tab->parentKey));
    if (!pl_Data->isHidden()) {
        if (choice_.LeafKey.isEmpty())
            ed_Search->Clear();
        ListLeaves(tab->parentKey);
        if (tab->GetCount() == 0)
            ed_Search->setFocus();
    }
    FitWindow(*tab);
    PlaceAtEdit();
}

void TfrmMultiLevelSelectDialog::LabelClick(const LabelOption& label)
{
    const TNodeItem item = *choice_.Levels.FindByKey(label.key);
    choice_.CurrentKey = item.Key;
    if (!choice_.Leaves && choice_.Levels.ChildrenOf(item.Key).empty())
        return Finish(item);
    if (choice_.ReportEveryLevel)
        emit OnSelect(item);

    const int index = tab_Main->currentIndex();
    const int next = index + 1;
    if (Tab(index)->chosenKey == item.Key && next < tab_Main->count())
        return tab_Main->setCurrentIndex(next);

    Tab(index)->chosenKey = item.Key;
    tab_Main->setTabText(index, item.Caption);
    while (next < tab_Main->count())
        delete Tab(next);
    // The search for the leaf that was chosen before would hide the leaves of another place.
    choice_.LeafKey.clear();
    AddTab(item.Key);
}

bool TfrmMultiLevelSelectDialog::HasLeavesUnder(const QString& key) const
{
    return choice_.Leaves && !key.isEmpty() && key != ROOT_KEY
           && !FindLeaves(*choice_.Leaves, choice_.Levels.KeysFrom(key), {}).empty();
}

void TfrmMultiLevelSelectDialog::ListLeaves(const QString& key)
{
    if (!choice_.Leaves)
        return;
    listedLeaves_ = FindLeaves(*choice_.Leaves, choice_.Levels.KeysFrom(key), ed_Search->GetText());
    lb_Data->clear();
    for (const TNodeItem& leaf : listedLeaves_)
        (new QListWidgetItem(leaf.FullName, lb_Data))->setData(INITIALS_ROLE, leaf.Extra);
}

void TfrmMultiLevelSelectDialog::Finish(const TNodeItem& item)
{
    Fire(this, &TfrmMultiLevelSelectDialog::OnSelect, item);
    close();
}

void TfrmMultiLevelSelectDialog::FitWindow(const LevelTab& tab)
{
    const bool listAlone = tab.GetCount() == 0 && !pl_Data->isHidden();
    const int pageHeight = listAlone ? 0 : tab.sizeHint().height() + tab.topMargin;
    tab_Main->setFixedHeight(tab_Main->tabBar()->sizeHint().height() + pageHeight);
    pl_Data->setFixedHeight(listAlone ? LIST_HEIGHT_ALONE : LIST_HEIGHT_UNDER_LABELS);

    QLayout* stack = pl_Data->parentWidget()->layout();
    stack->setSpacing(listAlone ? 0 : MARGIN);
    stack->activate();
    setFixedSize(WINDOW_WIDTH, stack->totalSizeHint().height());
}

void TfrmMultiLevelSelectDialog::PlaceAtEdit()
{
    if (!targetEdit_)
        return;
    const QPoint origin = targetEdit_->mapToGlobal(QPoint());
    const int below = origin.y() + targetEdit_->height() - 3;
    const bool fitsBelow = below + height() <= targetEdit_->screen()->availableGeometry().bottom() + 1;
    move(origin.x() - 2, fitsBelow ? below : origin.y() - height() - 1);
}
