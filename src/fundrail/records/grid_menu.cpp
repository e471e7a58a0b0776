/*
 * Builds the popup menu of a grid from configured captions and icons. Export and print act on the
 * grid directly, while the list of columns is filled anew each time the menu opens, so that its
 * check marks follow the grid. The grid is the context of the connections, which therefore end
 * with it.
 */
#include "fundrail/records/grid_menu.h"

#include "fundrail/link/bank_ini.h"
#include "fundrail/records/format_db_grid.h"
#include "fundrail/records/grid_export.h"
#include "fundrail/records/print_preview_form.h"
#include "platform/text.h"

#include <QMenu>

namespace fundrail {

namespace {

// The values are positions in the section [GridMenu]: EXCEL, HTML and TEXT follow EXPORT as 5, 6
// and 7, and PRINT is 8.
enum Caption { COLUMNS = 1, EXPORT = 4, EXCEL, HTML, TEXT, PRINT, CAPTION_COUNT = 10 };

QMenu* MakeMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // A menu is a window of its own and would not take over the font and palette of its parent
    // without this.
    menu->setAttribute(Qt::WA_WindowPropagation);
    return menu;
}

/// Gives the entry a submenu that shows and hides the columns.
void ADDPopupMenuCol(QAction& entry, TFormatDBGrid& grid)
{
    if (!entry.menu())
        entry.setMenu(MakeMenu(&grid));
    QMenu& list = *entry.menu();
    // Removes the items of the last opening, and their connections with them.
    list.clear();
    for (int number = 0; number < grid.Records().columnCount(); ++number) {
        const GridColumn& column = grid.Records().Columns()[number];
        // Skipped columns still count in `number`, which must stay the column's index in the grid.
        if (column.width == 0 || column.tag == SPACER_TAG)
            continue;
        QAction* item = list.addAction(column.caption);
        item->setCheckable(true);
        // Set before the connection is made, so that filling the list does not itself show or hide
        // a column.
        item->setChecked(!grid.isColumnHidden(number));
        QObject::connect(item, &QAction::toggled, &grid,
                         [&grid, number](bool on) { grid.setColumnHidden(number, !on); });
    }
}

} // namespace

QMenu* BuildGridMenu(TFormatDBGrid& grid)
{
    const QStringList captions = ReadSectionValues("GridMenu");
    if (captions.size() != CAPTION_COUNT)
        return nullptr;

    const auto addEntry = [&](QMenu* parent, const QString& name, Caption caption) {
        // Without an icon number, -1 lies outside the list and gives an empty icon.
        const QIcon icon = grid.imageList.value(BankIni().ReadInteger("GridMenuIcon", name, -1));
        QAction* entry = parent->addAction(icon, Trim(captions[caption]));
        entry->setObjectName(name);
        return entry;
    };
    QMenu* menu = MakeMenu(&grid);
    menu->setObjectName("GridPopupMenu");
    // Read once, so actions that the grid gets later do not appear in this menu.
    menu->addActions(grid.actions());

    QMenu* exports = MakeMenu(menu);
    addEntry(menu, "p05", EXPORT)->setMenu(exports);
    for (const auto& [name, caption, format] : {std::tuple{"p0501", EXCEL, ExportFormat::Xls},
                                                {"p0502", HTML, ExportFormat::Html},
                                                {"p0503", TEXT, ExportFormat::Text}}) {
        QObject::connect(addEntry(exports, name, caption), &QAction::triggered, &grid,
                         [&grid, format = format] { ExportGrid(grid, format); });
    }
    QObject::connect(addEntry(menu, "p06", PRINT), &QAction::triggered, &grid,
                     [&grid] { TfrmPrintPreview(grid, {}).ShowModal(); });

    // No entry for the column list is made here. It is found by its caption among the entries, so
    // a grid offers the list by having an action with that text.
    QObject::connect(menu, &QMenu::aboutToShow, &grid, [&grid, menu, columnList = Trim(captions[COLUMNS])] {
        for (QAction* entry : menu->actions()) {
            if (entry->text() == columnList)
                return ADDPopupMenuCol(*entry, grid);
        }
    });
    return menu;
}

} // namespace fundrail
