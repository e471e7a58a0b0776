/*
 * Prints a grid with a title, texts before and after it, and numbered pages. The grid is first
 * turned into a table of finished cells, since the column widths are known only when every line
 * has been measured. A writer then puts text and lines one below the other, in screen pixels that
 * the painter scales to the printer. Failures are thrown from any step and end in `PrintGrid`,
 * which logs them and returns false.
 */
#include "fundrail/records/grid_print.h"

#include "fundrail/link/logs.h"
#include "fundrail/records/format_db_grid.h"
#include "fundrail/records/grid_cell.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QPainter>
#include <QPrinter>

#include <numeric>

namespace fundrail {

namespace {

// Pages are laid out in the pixels of the grid on the screen.
constexpr double SCREEN_DPI = 96;
// Taken twice from each page, for the title at the top and the page number at the bottom.
constexpr int PAGE_BAND_HEIGHT = 24;
constexpr int BAND_GAP = 6;

struct Line {
    std::vector<GridCell> cells;
    int height;
};

// The totals, if any, are the last of `lines`, so they move to a new page like a row. `widths` has
// one entry for each shown column and applies to the titles as well.
struct Table {
    Line titles;
    std::vector<Line> lines;
    std::vector<int> widths;

    // Starts at 1 to leave room for the last right border: widths of 100 and 50 make 151.
    int Width() const { return std::reduce(widths.begin(), widths.end(), 1); }
};

Table MakeTable(const TFormatDBGrid& grid)
{
    const RecordModel& records = grid.Records();
    const TGridParam& param = grid.gridParam;
    const QList<int> columns = grid.ShownColumns();
    Table table{.widths = std::vector<int>(columns.size())};
    const auto makeLine = [&](const GridBand& band, const std::function<GridCell(int)>& cellOf) {
        Line line{.height = band.height};
        for (qsizetype place = 0; place < columns.size(); ++place) {
            const GridCell& cell = line.cells.emplace_back(cellOf(columns[place]));
            const int textWidth = QFontMetrics(cell.font.ToQFont()).horizontalAdvance(cell.text);
            // The widest text of a column decides, not the width on the screen. A text of 40
            // pixels asks for 52; `DrawCell` uses 6 of these as margins, so the text is not cut.
            table.widths[place] = std::max(table.widths[place], textWidth + 4 * GridCell::TEXT_MARGIN);
        }
        return line;
    };

    table.titles = makeLine(param.header, [&](int column) { return TitleCell(records, param, column); });
    for (int row = 0; row < records.rowCount(); ++row)
        table.lines.push_back(makeLine(param.data, [&](int column) { return DataCell(records, param, row, column); }));
    if (param.footerCountFlag)
        table.lines.push_back(makeLine(param.footer, [&](int column) { return TotalCell(records, param, column); }));
    return table;
}

QSizeF PageSize(const QPrinter& printer)
{
    // The printable area only: 7.5 inches are 720 pixels.
    return printer.pageRect(QPrinter::Inch).size() * SCREEN_DPI;
}

/// Puts lines on pages, beginning another page whenever one is full.
class PageWriter {
public:
    // Keeps references to the printer, table and parameters, which must outlive the writer.
    PageWriter(QPrinter& printer, const Table& table, const TGridParam& param, const QString& title)
        : printer_(printer)
        , table_(table)
        , param_(param)
        , title_(title)
    {
        if (!painter_.begin(&printer))
            throw Error("无法开始打印");
        // A table 1440 wide on a page of 720 gives a reduction of 0.5 and, at 600 dpi, a scale of
        // 3.125. `page_` then grows to 1440, so more lines fit on a page too. A narrow table is
        // not enlarged.
        const double reduction = std::min(1.0, PageSize(printer).width() / table.Width());
        const double scale = reduction * printer.resolution() / SCREEN_DPI;
        page_ = (PageSize(printer) / reduction).toSize();
        painter_.scale(scale, scale);
        BeginPage();
    }

    void WriteText(const QString& text)
    {
        // A text takes one line, and is elided if it is wider than the page.
        MakeRoom(param_.data.height);
        DrawText(top_, param_.data.height, text, Qt::AlignLeft);
        top_ += param_.data.height;
    }

    /// Without rows, the titles alone.
    void WriteTable()
    {
        // Asks for one row beyond the titles, so that they do not end a page alone.
        MakeRoom(table_.titles.height + param_.data.height);
        DrawLine(table_.titles);
        for (const Line& line : table_.lines) {
            // A new page repeats the titles before the line that did not fit.
            if (MakeRoom(line.height))
                DrawLine(table_.titles);
            DrawLine(line);
        }
    }

    void Finish()
    {
        // The painter has to end first, since errors of the print job can still come up then.
        if (!painter_.end() || printer_.printerState() == QPrinter::Error)
            throw Error("打印没有完成");
    }

private:
    // Only draws the frame of a page. The first page is opened by the painter's `begin`, later
    // ones by `MakeRoom`.
    void BeginPage()
    {
        const int footerTop = page_.height() - PAGE_BAND_HEIGHT;
        DrawText(0, PAGE_BAND_HEIGHT, title_, Qt::AlignHCenter);
        DrawText(footerTop, PAGE_BAND_HEIGHT, Format("第 %d 页", ++pageNumber_), Qt::AlignHCenter);
        // The rules come after the texts, whose white background would cover them and whose
        // drawing changes the pen.
        painter_.setPen(Qt::black);
        for (const int y : {PAGE_BAND_HEIGHT, footerTop})
            painter_.drawLine(0, y, page_.width(), y);
        top_ = PAGE_BAND_HEIGHT + BAND_GAP;
    }

    /// True when that took a new page.
    bool MakeRoom(int height)
    {
        // On a page 1000 high the lines end at 970: one of 21 pixels still fits at 949, but not at
        // 950. A line too high for an empty page gets a single new page and is then drawn anyway.
        if (top_ + height <= page_.height() - PAGE_BAND_HEIGHT - BAND_GAP)
            return false;
        if (!printer_.newPage())
            throw Error("无法换页");
        BeginPage();
        return true;
    }

    void DrawText(int top, int height, const QString& text, Qt::Alignment alignment)
    {
        DrawCell(painter_, {0, top, page_.width(), height}, {text, alignment, param_.data.font, clWhite});
    }

    void DrawLine(const Line& line)
    {
        QRect rect(0, top_, 0, line.height);
        for (std::size_t place = 0; place < line.cells.size(); ++place) {
            rect.setWidth(table_.widths[place]);
            DrawCell(painter_, rect, line.cells[place]);
            // Set again for each cell, as `DrawCell` changes the pen. The border reaches one pixel
            // past the rectangle, so neighbouring cells share a line.
            painter_.setPen(QPen(ToQColor(param_.titleLineColor), 0.5));
            painter_.drawRect(rect);
            rect.translate(rect.width(), 0);
        }
        top_ += line.height;
    }

    QPrinter& printer_;
    const Table& table_;
    const TGridParam& param_;
    QString title_;
    QPainter painter_;
    // In layout pixels, after the reduction.
    QSize page_;
    int pageNumber_ = 0;
    // Where the next line starts, from the top of the page.
    int top_ = 0;
};

} // namespace

bool IsWiderThanPage(const TFormatDBGrid& grid, const QPrinter& printer)
{
    // Compares the width before any reduction, so true means that printing will shrink the table.
    // It measures every row, which takes time on a large grid.
    return MakeTable(grid).Width() > PageSize(printer).width();
}

bool PrintGrid(const TFormatDBGrid& grid, const PrintTexts& texts, QPrinter& printer)
{
    const auto print = [&] {
        const QString today = QLocale(QLocale::Chinese).toString(Today(), "yyyy-MM-dd dddd");
        // Declared before the writer, which refers to it until it is destroyed.
        const Table table = MakeTable(grid);
        // The date is filled into the title alone; the other texts are printed as given.
        PageWriter pages(printer, table, grid.gridParam, ReplaceText(texts.title, "%[Today]", today));
        for (const QString& text : texts.beforeGrid)
            pages.WriteText(text);
        pages.WriteTable();
        for (const QString& text : texts.afterGrid)
            pages.WriteText(text);
        pages.Finish();
    };
    return Guarded(print, [](const QString& reason) { WriteErrorLog("uQDBGrid -> Print -> 数据打印失败!" + reason); });
}

} // namespace fundrail
