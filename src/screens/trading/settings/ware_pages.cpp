#include "screens/trading/settings/ware_pages.h"

#include "core/params/texts.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "core/widgets/captions.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"

#include <QTreeWidget>

namespace {

enum Column { ID_COLUMN, DETAIL_COLUMN };

constexpr int ID_WIDTH = 100;
constexpr int DETAIL_WIDTH = 408;
constexpr int HOT_KEY_WIDTH = 40;

QTreeWidget* MakeWareList(const QString& name, const QString& detailCaption)
{
    auto* list = MakeControl<QTreeWidget>(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHeaderLabels({"品种代码", detailCaption});
    list->setColumnWidth(ID_COLUMN, ID_WIDTH);
    list->setColumnWidth(DETAIL_COLUMN, DETAIL_WIDTH);
    return list;
}

bool IsHotKeyInput(QChar key)
{
    return (key.unicode() < 0x80 && key.isLetterOrNumber()) || key == u'\b' || key == u'\r' || key == u'\x1B';
}

} // namespace

WareListsPage::WareListsPage(const QString& allName, const QString& chosenName, const QString& detailCaption)
    : AllWares(MakeWareList(allName, "品种名称"))
    , Chosen(MakeWareList(chosenName, detailCaption))
    , Commands(new QVBoxLayout)
{
    Chosen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(Chosen, &QTreeWidget::itemDoubleClicked, this, &WareListsPage::DeleteSelected);

    Commands->setAlignment(Qt::AlignVCenter);
    auto* row = new QHBoxLayout(this);
    row->addWidget(AllWares, 1);
    row->addLayout(Commands);
    row->addWidget(Chosen, 1);
}

void WareListsPage::LoadColumns(const QString& section)
{
    for (QTreeWidget* list : {AllWares, Chosen})
        LoadListViewCaptions(list, section, true);
}

void WareListsPage::Reset()
{
    AllWares->clear();
    Chosen->clear();
    for (const TWareInfoRcd& ware : GetWareList())
        AllWares->addTopLevelItem(new QTreeWidgetItem({ware.WareID, ware.WareName}));
}

QTreeWidgetItem* WareListsPage::FindChosen(int column, const QString& text) const
{
    return Chosen->findItems(Trim(text), Qt::MatchFixedString, column).value(0);
}

void WareListsPage::AddChosen(const QString& wareId, const QString& detail)
{
    Chosen->addTopLevelItem(new QTreeWidgetItem({Trim(wareId), Trim(detail)}));
}

void WareListsPage::DeleteSelected()
{
    qDeleteAll(Chosen->selectedItems());
}

void WareListsPage::AddCommand(const QString& name, const QString& caption, std::function<void()> action)
{
    Commands->addWidget(MakeButton(name, caption, std::move(action)));
}

CustomWaresPage::CustomWaresPage()
    : WareListsPage("lsvAllWares", "lsvCustomWares", "品种名称")
{
    AddCommand("btnCustom1", "添加", [this] { ChooseSelected(); });
    AddCommand("btnCustom2", "删除", [this] { DeleteSelected(); });
    AddCommand("btnCustom3", "全部添加", [this] { ChooseAll(); });
    AddCommand("btnCustom4", "全部删除", [this] { Chosen->clear(); });
    connect(AllWares, &QTreeWidget::itemDoubleClicked, this, &CustomWaresPage::ChooseSelected);
}

void CustomWaresPage::Load()
{
    TCustomOrderWareTactic& custom = GetSelfParams().CustomOrderWareTactic;
    custom.Load();
    Reset();
    for (const QString& wareId : std::as_const(custom.Wares))
        Choose(wareId);
}

void CustomWaresPage::Save()
{
    TCustomOrderWareTactic& custom = GetSelfParams().CustomOrderWareTactic;
    custom.Wares.clear();
    for (int row = 0; row < Chosen->topLevelItemCount(); ++row)
        custom.Wares.append(Chosen->topLevelItem(row)->text(ID_COLUMN));
    custom.Changed = true;
    custom.Save();
}

void CustomWaresPage::Choose(const QString& wareId)
{
    if (const TWareInfoRcd* ware = FindWare(wareId); ware && !FindChosen(ID_COLUMN, wareId))
        AddChosen(ware->WareID, ware->WareName);
}

void CustomWaresPage::ChooseSelected()
{
    for (const QTreeWidgetItem* ware : AllWares->selectedItems())
        Choose(ware->text(ID_COLUMN));
}

void CustomWaresPage::ChooseAll()
{
    Chosen->clear();
    for (int row = 0; row < AllWares->topLevelItemCount(); ++row)
        Chosen->addTopLevelItem(AllWares->topLevelItem(row)->clone());
}

HotKeysPage::HotKeysPage()
    : WareListsPage("lsvKeyWares", "lsvKeyCustom", "快捷键")
    , edtHotKey(MakeControl<TQ7Edit>("edtHotKey", "快捷键"))
{
    edtHotKey->SetMaxLength(1);
    edtHotKey->setFixedWidth(HOT_KEY_WIDTH);
    EventsOf(edtHotKey)->onKeyPress.Add(this, [](QChar& key) {
        if (!IsHotKeyInput(key))
            key = {};
    });

    auto* field = new QHBoxLayout;
    field->setAlignment(Qt::AlignHCenter);
    Commands->addLayout(field);
    AddField(field, edtHotKey);
    Commands->addWidget(MakeNote("(只能定义字母或数字 0-9 A-Z)"));
    AddCommand("btnAddKey", "设置", [this] { AssignKey(); });
    AddCommand("btnDelKey", "删除", [this] { DeleteSelected(); });
}

void HotKeysPage::Load()
{
    TCustomWareHotKeyTactic& keys = GetSelfParams().CustomWareHotKeyTactic;
    keys.Load();
    Reset();
    for (const IniEntry& entry : std::as_const(keys.HotKeys)) {
        if (const TWareInfoRcd* ware = FindWare(entry.key))
            AddChosen(ware->WareID, entry.value);
    }
}

void HotKeysPage::Save()
{
    TCustomWareHotKeyTactic& keys = GetSelfParams().CustomWareHotKeyTactic;
    keys.HotKeys.clear();
    for (int row = 0; row < Chosen->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* entry = Chosen->topLevelItem(row);
        keys.HotKeys.append({entry->text(ID_COLUMN), entry->text(DETAIL_COLUMN)});
    }
    keys.Save();
}

void HotKeysPage::AssignKey()
{
    const QTreeWidgetItem* ware = AllWares->selectedItems().value(0);
    const QString key = Trim(edtHotKey->GetText());
    if (!ware || key.isEmpty())
        return;
    if (FindChosen(DETAIL_COLUMN, key)) {
        ShowError(MessageText("m2038"));
        edtHotKey->setFocus();
        edtHotKey->selectAll();
        return;
    }
    if (QTreeWidgetItem* entry = FindChosen(ID_COLUMN, ware->text(ID_COLUMN)))
        entry->setText(DETAIL_COLUMN, key);
    else
        AddChosen(ware->text(ID_COLUMN), key);
    edtHotKey->Clear();
}
