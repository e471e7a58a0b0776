/*
 * Lists a ware's styles in a grid whose count column alone can be edited. Each edit goes through
 * StoreCount into the shared style table, not into a member, and Commit then works out the
 * specification from that table. Counts entered earlier are therefore there again when the dialog
 * next opens, as long as the table still holds them.
 */
#include "screens/trading/delivery/specification_dialog.h"

#include "controls/theme/grid_style.h"
#include "core/params/texts.h"
#include "core/session/session.h"
#include "core/widgets/captions.h"
#include "platform/text.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

constexpr char STYLE_TABLE[] = "TB_VQ_STYLE";
constexpr QSize FORM_SIZE(420, 260);
constexpr int ROW_HEIGHT = 24;
constexpr Color COUNT_COLOR = 0xE6FDD5;
// Each cell carries its record's row in the style table. That can differ from the grid row,
// because records of other wares are left out of the grid.
constexpr int RECORD_ROLE = Qt::UserRole;

enum Column { ID_COLUMN, NAME_COLUMN, FACTOR_COLUMN, COUNT_COLUMN, COLUMN_COUNT };
// Indexed by Column, so the two must keep the same order.
constexpr const char* COLUMN_FIELDS[COLUMN_COUNT] = {"STYLEID", "STYLENAME", "NUM", "NUM2"};

class CountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = MakeControl<QLineEdit>("edtCount", {}, parent);
        // Takes up to nine digits and no sign. An empty text is valid too, which lets the trader
        // clear a count.
        editor->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), editor));
        editor->setAttribute(Qt::WA_InputMethodEnabled, false);
        return editor;
    }
};

} // namespace

TfrmTZPSpecInfo::TfrmTZPSpecInfo(QString wareId)
    : Grid(MakeControl<QTableWidget>("Grid"))
    , wareId_(std::move(wareId))
{
    setWindowTitle("规格信息");
    resize(FORM_SIZE);
    btnOk->SetCaption("确 认");

    Grid->setColumnCount(COLUMN_COUNT);
    Grid->setHorizontalHeaderLabels({"规格编号", "规格名称", "转换系数", "数量"});
    Grid->hideColumn(FACTOR_COLUMN);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid->horizontalHeader()->setHighlightSections(false);
    Grid->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setTabKeyNavigation(false);
    Grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // A view does not take ownership of its delegate, so the grid is made its parent to have it
    // deleted.
    Grid->setItemDelegateForColumn(COUNT_COLUMN, new CountDelegate(Grid));
    ApplyGridStyle(Grid);
    Fill(Q7Container1, Grid);
}

void TfrmTZPSpecInfo::InitForm()
{
    TfrmTZPDialogFormBase::InitForm();
    LoadGridEhCaptions(Grid, "SpecInfo");
    if (const DataSet* styles = FindDataSet(STYLE_TABLE)) {
        for (const Record& style : StylesOfWare(*styles, wareId_))
            AddStyle(style);
    }
    // Connected only after the rows are in: filling and colouring cells also raise itemChanged,
    // and each loaded count would be written straight back.
    connect(Grid, &QTableWidget::itemChanged, this, &TfrmTZPSpecInfo::StoreCount);
}

bool TfrmTZPSpecInfo::Commit()
{
    // Leaving the cell takes in what its open editor holds.
    Grid->setCurrentItem(nullptr);
    // Every finished edit is already in the table, so the grid need not be read. Without the table
    // chosen_ stays as it was, which is empty on a first attempt.
    if (const DataSet* styles = FindDataSet(STYLE_TABLE))
        chosen_ = CountedSpecification(*styles, wareId_);
    if (chosen_.valueText.isEmpty())
        ShowInfo(MessageText("m2008"));
    return !chosen_.valueText.isEmpty();
}

void TfrmTZPSpecInfo::AddStyle(const Record& style)
{
    const int row = Grid->rowCount();
    Grid->insertRow(row);
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        auto* cell = new QTableWidgetItem(Trim(style.Text(COLUMN_FIELDS[column])));
        cell->setData(RECORD_ROLE, style.Row());
        // The grid opens an editor on every trigger, so this flag is what keeps the id, name and
        // factor read-only.
        cell->setFlags(cell->flags().setFlag(Qt::ItemIsEditable, column == COUNT_COLUMN));
        Grid->setItem(row, column, cell);
    }
    ColorRow(row);
}

void TfrmTZPSpecInfo::StoreCount(const QTableWidgetItem* cell)
{
    DataSet* styles = FindDataSet(STYLE_TABLE);
    // ColorRow changes the backgrounds of the other columns, which brings itemChanged back here;
    // the column test ends that round. The count cell keeps one colour, so recolouring it raises
    // nothing.
    if (!styles || cell->column() != COUNT_COLUMN)
        return;
    // A cleared or unreadable count is stored as 0, which CountedSpecification passes over.
    styles->Set(cell->data(RECORD_ROLE).toInt(), "NUM2", ParseInt64(cell->text()).value_or(0));
    ColorRow(cell->row());
}

void TfrmTZPSpecInfo::ColorRow(int row)
{
    // A blank cell parses to an empty optional, which compares as less than 0, so the row counts
    // as not chosen.
    const bool counted = ParseInt64(Grid->item(row, COUNT_COLUMN)->text()) > 0;
    for (int column = 0; column < COLUMN_COUNT; ++column)
        Grid->item(row, column)->setBackground(counted || column == COUNT_COLUMN ? ToQColor(COUNT_COLOR) : QBrush());
}
