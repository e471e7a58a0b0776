/*
 * Times two uses of the grid and gives each as a ratio, so that much of the machine's own speed
 * cancels out. One sets loading 100,000 rows into the grid's data set against filling a standard
 * Qt model with the same cell texts. The other sets merging one pushed row into a large grid
 * against the same in a small one. CellTexts supplies the contents on both sides, and Describe
 * gives each grid the same columns and key before rows go in.
 */
#include "bench/support/figure.h"

#include "screens/framework/grid/data_grid.h"

#include <QStandardItemModel>

#include <malloc.h>

namespace {

constexpr int COLUMNS = 12;
constexpr int MANY_ROWS = 100'000;
constexpr int FEW_ROWS = 100;
constexpr int FIRST_AMOUNT = 6;

QString FieldName(int column)
{
    return "FIELD" + QString::number(column);
}

/// The key, five texts and six amounts.
QStringList CellTexts(int row, int version = 0)
{
    // Starting at 1,000,000 gives each key seven digits, so that keys sorted as text also come out
    // in row order.
    QStringList texts{QString::number(1'000'000 + row)};
    for (int column = 1; column < COLUMNS; ++column) {
        // Row 100 has "商品4" in column 1 (100 % 97 + 1) and "106.25" in column 6, or "107.25" as
        // version 1.
        texts << (column < FIRST_AMOUNT ? "商品" + QString::number(row % 97 + column)
                                        : QString::number(row % 1000 + column + version) + ".25");
    }
    return texts;
}

QString RowText(int row, int version = 0)
{
    const QStringList texts = CellTexts(row, version);
    QString text;
    // Every field ends with the separator, the last one too: row 0 begins
    // "FIELD0=1000000\x01FIELD1=商品1\x01".
    for (int column = 0; column < COLUMNS; ++column)
        text += FieldName(column) + u'=' + texts[column] + u'\x01';
    return text;
}

template <typename Row>
std::vector<Row> MakeRows(int count, Row (*makeRow)(int, int))
{
    std::vector<Row> rows;
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.push_back(makeRow(row, 0));
    return rows;
}

/// Sorted by its key, with a total under every amount.
TMemDataSet& Describe(DataGrid& grid)
{
    std::vector<GridColumn> columns;
    std::vector<Field> fields;
    for (int column = 0; column < COLUMNS; ++column) {
        const bool isAmount = column >= FIRST_AMOUNT;
        fields.push_back({FieldName(column), isAmount ? FieldType::Currency : FieldType::String, isAmount ? 0 : 30});
        columns.push_back({.fieldName = fields.back().name,
                           .type = fields.back().type,
                           .sortOrder = column == 0 ? SortOrder::Ascending : SortOrder::None,
                           .summary = isAmount ? Summary::Sum : Summary::None});
    }
    grid.View()->SetColumns(columns, fields);
    grid.View()->Model().Data().SetKeyFields({FieldName(0)});
    return grid.View()->Model().Data();
}

void Load(TMemDataSet& data, const std::vector<QString>& rows)
{
    const LoadScope load(data);
    for (const QString& row : rows)
        data.Append(row);
}

void LoadGrid(benchmark::State& state)
{
    const auto rows = MakeRows(MANY_ROWS, RowText);
    DataGrid grid;
    TMemDataSet& data = Describe(grid);
    for (auto _ : state) {
        // Emptying the rows of the previous iteration is not part of a load, so the clock stands
        // still for it.
        state.PauseTiming();
        data.Clear();
        state.ResumeTiming();
        Load(data, rows);
    }
}

/// Sized beforehand, which is quicker than appending its rows.
void FillStandardModel(benchmark::State& state)
{
    const auto rows = MakeRows(MANY_ROWS, CellTexts);
    QStandardItemModel model;
    for (auto _ : state) {
        state.PauseTiming();
        model.clear();
        state.ResumeTiming();
        // Clearing the model also dropped its columns, so both counts are set again in each
        // iteration.
        model.setColumnCount(COLUMNS);
        model.setRowCount(MANY_ROWS);
        for (int row = 0; row < MANY_ROWS; ++row) {
            for (int column = 0; column < COLUMNS; ++column)
                model.setItem(row, column, new QStandardItem(rows[row][column]));
        }
    }
}

double LoadAgainstStandardModel()
{
    // Fresh pages can cost ten times the work itself, so freed memory is kept for the next run of either side.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    // Without separate mappings large blocks come from the heap as well, where the trim threshold
    // keeps them once freed. Both settings hold for the rest of the process.
    mallopt(M_MMAP_MAX, 0);
    return Seconds(LoadGrid) / Seconds(FillStandardModel);
}

/// The pushes go to a hundred rows spread over the whole grid.
template <int ROWS>
void PushRow(benchmark::State& state)
{
    DataGrid grid;
    TMemDataSet& data = Describe(grid);
    Load(data, MakeRows(ROWS, RowText));
    grid.resize(1000, 400);
    grid.show();
    std::vector<QString> pushes;
    pushes.reserve(2 * std::size_t(FEW_ROWS));
    // The first hundred pushes are version 0 and the second hundred version 1. With 100,000 rows
    // push 101 goes to row 1000 as version 1, so going round the list changes the amounts of a row
    // at each new visit.
    for (int push = 0; push < 2 * FEW_ROWS; ++push)
        pushes.push_back(RowText(push % FEW_ROWS * (ROWS / FEW_ROWS), push / FEW_ROWS));
    // One merge before the loop keeps work that only a first merge does out of the timing.
    data.Merge(pushes.front());

    std::size_t next = 0;
    for (auto _ : state)
        data.Merge(pushes[next++ % pushes.size()]);
}

const Figure load("grid: load 100,000 x 12 / fill a QStandardItemModel", 1, "x", LoadAgainstStandardModel);
const Figure push("grid: pushed update, 100,000 rows / 100 rows", 2, "x",
                  [] { return Seconds(PushRow<MANY_ROWS>) / Seconds(PushRow<FEW_ROWS>); });

} // namespace
