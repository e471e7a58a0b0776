#include "controls/lists/list_view.h"

#include "controls/input/handlers.h"
#include "platform/text.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int STATE_INDEX_ROLE = Qt::UserRole + 100;
constexpr int NUMERIC_ROLE = Qt::UserRole + 101;
constexpr Color SORT_SIGN_SHADOW = 0xABABAB;

class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(THbListView* list)
        : QStyledItemDelegate(list)
        , list_(list)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const ListViewOptions& options = list_->Options();
        if (options.drawBackColor)
            option->backgroundBrush = ToQColor(RowBackColor(options, index.row(), list_->topLevelItemCount()));

        const QVariant state = index.siblingAtColumn(0).data(STATE_INDEX_ROLE);
        if (!options.drawFontColor || !state.isValid())
            return;
        if (const auto color = ParseColor(options.fontColors.value(state.toInt())))
            option->palette.setColor(QPalette::Text, ToQColor(*color));
    }

private:
    const THbListView* list_;
};

class SortSignHeader : public QHeaderView {
public:
    explicit SortSignHeader(THbListView* list)
        : QHeaderView(Qt::Horizontal, list)
        , list_(list)
    {
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override
    {
        painter->save();
        QHeaderView::paintSection(painter, rect, column);
        painter->restore();
        if (!list_->Options().drawSortSign || column != list_->SortedColumn())
            return;

        const bool ascending = list_->SortDirection() == Qt::AscendingOrder;
        const QPoint corner(rect.x() + rect.width() - 12, 5);
        const QPoint left = corner + QPoint(0, ascending ? 6 : 0);
        const QPoint right = left + QPoint(7, 0);
        const QPoint tip = corner + QPoint(3, ascending ? 0 : 6);
        const auto line = [&](QPoint from, QPoint to, Color color) {
            painter->setPen(ToQColor(color));
            painter->drawLine(from, to);
        };
        line(right, tip + QPoint(1, 0), clWhite);
        line(left, right, ascending ? clWhite : SORT_SIGN_SHADOW);
        line(left, tip, SORT_SIGN_SHADOW);
    }

private:
    const THbListView* list_;
};

} // namespace

Color RowBackColor(const ListViewOptions& options, int row, int rowCount)
{
    if (options.drawFirstColor && row == 0)
        return options.firstColor;
    if (options.drawLastColor && row == rowCount - 1)
        return options.lastColor;
    return options.colorRowCount <= 0 || row / options.colorRowCount % 2 == 0 ? options.color1 : options.color2;
}

THbListView::THbListView(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeader(new SortSignHeader(this));
    setItemDelegate(new RowDelegate(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(NoEditTriggers);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &THbListView::ColumnClick);
}

void THbListView::SetOptions(const ListViewOptions& options)
{
    if (options.reportView != options_.reportView) {
        setHeaderHidden(!options.reportView);
        for (int column = 1; column < columnCount(); ++column)
            setColumnHidden(column, !options.reportView);
    }
    options_ = options;
    viewport()->update();
    header()->viewport()->update();
}

void THbListView::SetCompareKind(int column, CompareKind kind)
{
    headerItem()->setData(column, NUMERIC_ROLE, kind == CompareKind::Numeric);
}

QTreeWidgetItem* THbListView::AddItem(const QStringList& texts, int stateIndex)
{
    auto* item = new QTreeWidgetItem(texts);
    item->setData(0, STATE_INDEX_ROLE, stateIndex);
    addTopLevelItem(item);
    return item;
}

void THbListView::Assign(const THbListView& source)
{
    if (&source == this)
        return;
    clear();
    setHeaderItem(source.headerItem()->clone());
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, source.columnWidth(column));
    for (int row = 0; row < source.topLevelItemCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < columnCount(); ++column)
            texts << source.topLevelItem(row)->text(column);
        AddItem(texts);
    }
}

void THbListView::paintEvent(QPaintEvent* event)
{
    if (options_.drawBackground && !options_.reportView && !options_.picture.isNull())
        QPainter(viewport()).fillRect(viewport()->rect(), QBrush(options_.picture));
    QTreeWidget::paintEvent(event);
}

void THbListView::ColumnClick(int column)
{
    if (options_.sorted) {
        if (topLevelItemCount() < 2)
            return;
        const bool flips = column == sortedColumn_ && direction_ == Qt::AscendingOrder;
        direction_ = flips ? Qt::DescendingOrder : Qt::AscendingOrder;
        sortedColumn_ = column;
        header()->viewport()->update();
    }
    if (onColumnClick)
        RunHandler([&] { onColumnClick(column); });
    else if (options_.sorted)
        SortItems();
}

void THbListView::SortItems()
{
    const bool numeric = headerItem()->data(sortedColumn_, NUMERIC_ROLE).toBool();
    const auto precedes = [&](const QTreeWidgetItem* first, const QTreeWidgetItem* second) {
        if (direction_ == Qt::DescendingOrder)
            std::swap(first, second);
        const QString left = first->text(sortedColumn_);
        const QString right = second->text(sortedColumn_);
        return numeric ? ParseFloat(left).value_or(0) < ParseFloat(right).value_or(0) : CompareText(left, right) < 0;
    };

    // For a listener the current item does not change.
    const QSignalBlocker blocker(this);
    QTreeWidgetItem* current = currentItem();
    QList<QTreeWidgetItem*> items = invisibleRootItem()->takeChildren();
    std::stable_sort(items.begin(), items.end(), precedes);
    addTopLevelItems(items);
    setCurrentItem(current);
}
