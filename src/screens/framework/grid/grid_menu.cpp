#include "screens/framework/grid/grid_menu.h"

#include "controls/input/handlers.h"
#include "platform/text.h"
#include "screens/framework/base/tags.h"
#include "screens/framework/grid/grid_view.h"

namespace {

enum MenuLine {
    SAVE_LAYOUT,
    COLUMNS,
    REFRESH,
    AUTO_WIDTH,
    EXPORT,
    EXPORT_XLS,
    EXPORT_HTML,
    EXPORT_TEXT,
    PRINT,
    LINE_COUNT
};
enum LineField { CAPTION, NAME, ENABLED = 3, VISIBLE, IMAGE, FIELD_COUNT };

bool IsOn(const QString& text)
{
    const Value flag = Value::Parse(text, FieldType::Boolean).value_or(Value());
    return flag.IsNull() || flag.AsBoolean();
}

} // namespace

GridMenu::GridMenu(GridView& view)
    : QMenu(&view)
    , view_(view)
{
    connect(this, &QMenu::aboutToShow, this, &GridMenu::ShowViewState);
}

void GridMenu::BuildMenu(const QStringList& lines)
{
    for (QAction* item : actions()) {
        if (TagOf(item) == TAG_DICTIONARY_ITEM)
            delete item;
    }
    if (lines.size() != LINE_COUNT)
        return;

    setFont(view_.font());
    if (!actions().isEmpty())
        AddSeparator();
    AddItem(this, lines[SAVE_LAYOUT]);
    AddSeparator();
    columnMenu_ = AddSubmenu(lines[COLUMNS]);
    AddItem(this, lines[REFRESH]);
    autoWidthItem_ = AddItem(this, lines[AUTO_WIDTH]);
    AddSeparator();
    if (QMenu* exports = AddSubmenu(lines[EXPORT])) {
        for (const MenuLine line : {EXPORT_XLS, EXPORT_HTML, EXPORT_TEXT})
            AddItem(exports, lines[line]);
    }
    AddSeparator();
    AddItem(this, lines[PRINT]);
    ShowViewState();
}

QAction* GridMenu::AddItem(QMenu* menu, const QString& line)
{
    const QStringList fields = line.split(u',');
    if (fields.size() < FIELD_COUNT)
        return nullptr;
    const QString name = Trim(fields[NAME]);
    QAction* item = menu->addAction(Trim(fields[CAPTION]));
    item->setObjectName(name);
    item->setEnabled(IsOn(fields[ENABLED]));
    item->setVisible(IsOn(fields[VISIBLE]));
    SetTag(item, TAG_DICTIONARY_ITEM);
    connect(item, &QAction::triggered, this, [this, name] { Fire(this, &GridMenu::CommandChosen, LowerCase(name)); });
    return item;
}

QMenu* GridMenu::AddSubmenu(const QString& line)
{
    QAction* item = AddItem(this, line);
    if (!item)
        return nullptr;
    auto* submenu = new QMenu(this);
    submenu->setFont(font());
    item->setMenu(submenu);
    connect(item, &QObject::destroyed, submenu, [submenu] { submenu->deleteLater(); });
    return submenu;
}

void GridMenu::AddSeparator()
{
    QAction* line = addSeparator();
    line->setObjectName("Line" + QString::number(actions().size()));
    SetTag(line, TAG_DICTIONARY_ITEM);
}

void GridMenu::ShowViewState()
{
    if (columnMenu_) {
        columnMenu_->clear();
        view_.FillColumnMenu(columnMenu_);
    }
    if (autoWidthItem_) {
        autoWidthItem_->setCheckable(true);
        autoWidthItem_->setChecked(view_.Options().columnsAutoWidth);
    }
}
