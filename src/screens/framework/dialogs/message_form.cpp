#include "screens/framework/dialogs/message_form.h"

#include "controls/edits/date_edit.h"
#include "controls/edits/field_layout.h"
#include "controls/edits/memo.h"
#include "core/settings/self_params.h"
#include "core/text/field_list.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "screens/framework/base/flat_panel.h"
#include "screens/framework/base/tags.h"
#include "screens/framework/navigation/guide_tree.h"

#include <QHeaderView>

namespace {

constexpr QSize FORM_SIZE(900, 500);
constexpr int CATEGORIES_WIDTH = 160;
constexpr int MESSAGE_COLUMN_WIDTH = 700;
constexpr int HEADING_HEIGHT = 30;
constexpr int HINT_HEIGHT = 23;
constexpr int MEMO_HEIGHT = 90;
constexpr int DATE_WIDTH = 110;

FlatPanel* MakeBar(const QString& name, const QString& caption, int height)
{
    auto* bar = MakeControl<FlatPanel>(name, caption);
    bar->setFixedHeight(height);
    return bar;
}

LogLineState StateOf(const QString& level)
{
    return SameText(level, u"LGERROR") ? LOG_LINE_ERROR : SameText(level, u"LGDEBUG") ? LOG_LINE_DEBUG : LOG_LINE_PLAIN;
}

} // namespace

std::vector<MessageLine> ParseMessages(const QString& fileText, QDate day)
{
    const QString wantedStart = day.toString(Qt::ISODate);
    std::vector<MessageLine> messages;
    for (const QString& line : SplitLines(fileText)) {
        const QStringList parts = line.split(FIELD_SEPARATOR);
        if (parts.size() >= 2 && Trim(parts[1]).startsWith(wantedStart))
            messages.push_back({parts[1] + u' ' + parts.value(2), StateOf(Trim(parts[0]))});
    }
    return messages;
}

TfrmSysMessageBase::TfrmSysMessageBase()
    : TreeView(MakeControl<GuideTree>("TreeView"))
    , edtDate(MakeControl<TQ7DateEdit>("edtDate"))
    , ListView(MakeLogList("ListView"))
    , Memo(MakeControl<TQ7Memo>("Memo"))
    , pnlHint(MakeBar("pnlHint", "  消息分类：  共有消息 0  条", HINT_HEIGHT))
{
    setWindowTitle("系统消息");
    resize(FORM_SIZE);
    pnlHint->SetAlignment(Qt::AlignLeft);

    auto* columns = new QGridLayout(Q7Container);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(LayOutCategories(), 0, 0);
    columns->addWidget(LayOutMessages(), 0, 1);
    columns->addWidget(pnlHint, 1, 0, 1, 2);

    connect(TreeView, &GuideTree::OnClick, this, &TfrmSysMessageBase::ReloadMessages);
    connect(ListView, &QTreeWidget::currentItemChanged, this,
            [this](const QTreeWidgetItem* item) { Memo->SetText(item ? item->text(0) : QString()); });
}

void TfrmSysMessageBase::InitForm()
{
    TfrmContainerBase::InitForm();
    LoadCategories();
    TreeView->setCurrentItem(TreeView->topLevelItem(0));
}

void TfrmSysMessageBase::PrepareForm()
{
    TfrmContainerBase::PrepareForm();
    ReloadMessages();
}

void TfrmSysMessageBase::ReloadMessages()
{
    if (const TNodeDate* node = TreeView->SelectedNode())
        LoadMessageFile(ProgramFolder() + Format(node->ClassName, Trim(GetParams().User.TraderID)));
}

void TfrmSysMessageBase::BeginFill()
{
    ListView->clear();
    Memo->Clear();
}

void TfrmSysMessageBase::EndFill()
{
    pnlHint->SetCaption(Format(" 消息分类:【%s】 共消息 %d 条  %s", TreeView->currentItem()->text(0),
                               ListView->topLevelItemCount(), messageFile_));
    ListView->setCurrentItem(ListView->topLevelItem(0));
}

QWidget* TfrmSysMessageBase::LayOutCategories()
{
    TQ7Container* area = MakeContainer("Q7Container1", 2);
    area->setFixedWidth(CATEGORIES_WIDTH);
    FlatPanel* heading = MakeBar("pnlCategories", "消息分类", HEADING_HEIGHT);
    heading->SetBorder(PanelBorder::Flat);
    Fill(area, heading, 0);
    Fill(area, TreeView);
    return area;
}

QWidget* TfrmSysMessageBase::LayOutMessages()
{
    FlatPanel* heading = MakeBar("pnlMessages", "消息内容", HEADING_HEIGHT);
    heading->SetBorder(PanelBorder::Flat);
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(6, 0, 6, 0);
    row->addStretch();
    AddControl<QLabel>(row, "Label1", "日期");
    row->addWidget(edtDate);
    edtDate->setFixedWidth(DATE_WIDTH);

    auto* update = AddControl<TQ7BitBtn>(row, "btnUpdate", "刷 新");
    SetTag(update, TAG_OWN_COLORS);
    update->hide();
    connect(update, &TQ7BitBtn::OnClick, this, &TfrmSysMessageBase::ReloadMessages);

    ListView->header()->setMinimumSectionSize(MESSAGE_COLUMN_WIDTH);
    Memo->SetReadOnly(true);
    Memo->setFixedHeight(MEMO_HEIGHT);
    TQ7Container* area = MakeContainer("Q7Container2", 2);
    Fill(area, heading, 0);
    Fill(area, ListView);
    Fill(area, Memo, 0);
    return area;
}

void TfrmSysMessageBase::LoadMessageFile(const QString& file)
{
    BeginFill();
    messageFile_ = FileExists(file) ? ResolvePath(file) : QString();
    const QDate day = edtDate->IsEmpty() ? QDate() : edtDate->GetDate();
    for (const MessageLine& message : ParseMessages(ReadTextFile(file).value_or(QString()), day))
        AddLogLine(*ListView, message.text, message.state);
    EndFill();
}

void TfrmTZPMessage::LoadCategories()
{
    const QString file = GetSelfParams().Paths.GetIniFile("MSGTree.dat");
    if (!FileExists(file))
        return;
    GetGuideLoader().LoadGuide(file);
    GetGuideLoader().BuildTree(TreeView, "TZP");
}
