#include "screens/framework/market/market_set_form.h"

#include "controls/edits/field_layout.h"
#include "controls/theme/grid_style.h"
#include "core/params/texts.h"
#include "core/widgets/captions.h"
#include "platform/error.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/skin_handler.h"
#include "screens/framework/market/market_icons.h"

#include <QHeaderView>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

namespace {

constexpr char CONFIRM_SAVING[] = "m2097";
constexpr int DEFAULT_FIXED_NUM = 3;
constexpr QSize SIZE(380, 480);
constexpr int ROW_HEIGHT = 20;
constexpr int LOCK_WIDTH = 28;
constexpr int VISIBLE_WIDTH = 80;
constexpr int GAP = 6;

enum Column { LOCK, NAME, VISIBLE };

QList<QStandardItem*> MakeRow(const TColDataRcd& column, const QIcon& lock)
{
    auto* visible = new QStandardItem;
    visible->setCheckable(true);
    visible->setCheckState(column.Visible ? Qt::Checked : Qt::Unchecked);
    return {new QStandardItem(lock, {}), new QStandardItem(column.Caption), visible};
}

} // namespace

TfrmMarketSet::TfrmMarketSet()
    : DBGrid(MakeControl<QTableView>("DBGrid"))
    , rows_(new QStandardItemModel(this))
    , edtFixedNum(MakeControl<QSpinBox>("edtFixedNum"))
    , btnUp(MakeButton("btnUp", "下移", [this] { MoveRow(+1); }))
    , btnDown(MakeButton("btnDown", "上移", [this] { MoveRow(-1); }))
{
    setWindowTitle("行情显示设置");
    setMinimumSize(SIZE);
    btnOk->SetCaption("保  存");
    btnCancel->SetCaption("关 闭");
    SetUpGrid();
    Fill(Q7Container1, MakeToolBar(), 0);
    Fill(Q7Container1, DBGrid);
}

void TfrmMarketSet::InitForm()
{
    TfrmTZPDialogFormBase::InitForm();
    ApplySkin(btnUp);
    ApplySkin(btnDown);
    btnOk->setEnabled(false);
    LoadGridEhCaptions(DBGrid, "MarketSet");

    std::optional<MarketLayout> layout;
    Guarded([&] { layout = ReadMarketLayout(MarketLayoutFile()); });
    if (!layout)
        ShowError(BadLayoutText(MarketLayoutFile()));
    layout_ = layout.value_or(MarketLayout());
    edtFixedNum->setRange(0, RowCount());
    edtFixedNum->setValue(layout_.FixedNum.value_or(DEFAULT_FIXED_NUM));
    connect(edtFixedNum, &QSpinBox::valueChanged, this, &TfrmMarketSet::edtFixedNumChange);
}

void TfrmMarketSet::PrepareForm()
{
    TfrmTZPDialogFormBase::PrepareForm();
    ShowRows(0);
    DBGrid->setFocus();
}

bool TfrmMarketSet::Commit()
{
    if (!Confirm(MessageText(CONFIRM_SAVING)))
        return false;
    layout_.FixedNum = FixedNum();
    for (TColDataRcd& column : layout_.Columns)
        column.Compare = QString::number(ParseInt(column.Compare).value_or(0));
    if (!WriteMarketLayout(MarketLayoutFile(), layout_))
        throw Error(BadLayoutText(MarketLayoutFile()));
    return true;
}

QWidget* TfrmMarketSet::MakeToolBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(GAP, GAP, GAP, GAP);
    row->addWidget(MakeLabel("lblFixedNum", "固定列数"));
    row->addWidget(edtFixedNum);
    row->addStretch();
    row->addWidget(btnDown);
    row->addWidget(btnUp);
    return bar;
}

void TfrmMarketSet::SetUpGrid()
{
    rows_->setHorizontalHeaderLabels({"*", "名称", "是否显示"});
    DBGrid->setModel(rows_);
    DBGrid->setEditTriggers(QTableView::NoEditTriggers);
    DBGrid->setSelectionMode(QTableView::SingleSelection);
    DBGrid->setSelectionBehavior(QTableView::SelectRows);
    DBGrid->setTabKeyNavigation(false);
    DBGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBGrid->verticalHeader()->hide();
    DBGrid->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    DBGrid->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    QHeaderView* header = DBGrid->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(NAME, QHeaderView::Stretch);
    header->resizeSection(LOCK, LOCK_WIDTH);
    header->resizeSection(VISIBLE, VISIBLE_WIDTH);
    ApplyGridStyle(DBGrid);
    connect(rows_, &QStandardItemModel::itemChanged, this, &TfrmMarketSet::VisibleChanged);
    connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmMarketSet::EnableMoves);
}

int TfrmMarketSet::FixedNum() const
{
    return edtFixedNum->value();
}

int TfrmMarketSet::CurrentRow() const
{
    return DBGrid->currentIndex().row();
}

void TfrmMarketSet::ShowRows(int current)
{
    const QIcon lock(QPixmap::fromImage(LockIcon()));
    rows_->setRowCount(0);
    for (int row = 0; row < RowCount(); ++row)
        rows_->appendRow(MakeRow(layout_.Columns[row], row < FixedNum() ? lock : QIcon()));
    DBGrid->setCurrentIndex(rows_->index(current, VISIBLE));
    EnableMoves();
}

void TfrmMarketSet::EnableMoves()
{
    for (TQ7BitBtn* button : {btnUp, btnDown})
        button->setEnabled(CurrentRow() >= FixedNum());
}

/// A row can neither leave nor enter the fixed ones.
void TfrmMarketSet::MoveRow(int step)
{
    const int from = CurrentRow();
    const int to = from + step;
    if (std::min(from, to) < FixedNum() || to >= RowCount())
        return;
    std::swap(layout_.Columns[from], layout_.Columns[to]);
    rows_->insertRow(from, rows_->takeRow(to));
    DBGrid->scrollTo(DBGrid->currentIndex());
    SetModified();
}

void TfrmMarketSet::edtFixedNumChange()
{
    ShowRows(std::max(FixedNum() - 1, 0));
    SetModified();
}

void TfrmMarketSet::VisibleChanged(const QStandardItem* item)
{
    layout_.Columns[item->row()].Visible = item->checkState() == Qt::Checked;
    SetModified();
}

void TfrmMarketSet::SetModified()
{
    btnOk->setEnabled(true);
}
