/*
 * Connects a draw tree's paint and mouse events to a keyed list of rows and one set of components
 * that all rows share. New row data, filters and search words end in ApplyFilters, which rebuilds
 * visibleIndex_, the map from tree nodes to rows_, and then sets the node count. Painting and hit
 * testing both go through ArrangeCell, which loads a row into the components and lays them out for
 * one cell, so its result holds only until the next cell is arranged. Code that changes a row's
 * values or the components must reset evaluatedRow_, or the old values stay on show.
 */
#include "controls/cards/market_grid.h"

#include "controls/cards/grid_template.h"
#include "controls/input/handlers.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/pinyin.h"
#include "platform/xml.h"

#include <algorithm>

TQ7MarketGridWrap::TQ7MarketGridWrap(QObject* owner)
    : QObject(owner)
    , tree_(qobject_cast<TVirtualDrawTree*>(owner))
{
    if (!tree_)
        throw Error("Owner not is TVirtualDrawTree!");

    tree_->paintCell = [this](QPainter& painter, int node, int column) {
        for (const TVirtualComponent* component : ArrangeCell(node, column))
            component->Paint(painter, ContextOf(node));
    };
    connect(tree_, &TVirtualDrawTree::OnCellMouseMove, this, [this](const TreeCell& cell) { Track(cell, false); });
    // The pressed state is in place before any receiver of the signal runs.
    connect(tree_, &TVirtualDrawTree::OnCellMouseDown, this, [this](const TreeCell& cell) {
        Track(cell, true);
        emit OnCellMouseDown(cell);
    });
    connect(tree_, &TVirtualDrawTree::OnMouseUp, this, [this] { Track({}, false); });
    connect(tree_, &TVirtualDrawTree::OnMouseLeave, this, [this] { Track({}, false); });
    connect(tree_, &TVirtualDrawTree::OnCellClick, this, &TQ7MarketGridWrap::CellClick);
    connect(tree_, &TVirtualDrawTree::OnHeaderClick, this, &TQ7MarketGridWrap::HeaderClick);
}

// The paint callback captures this, so it has to be taken off a tree that outlives the wrapper.
TQ7MarketGridWrap::~TQ7MarketGridWrap()
{
    // When the tree is deleting its children, it is a draw tree no more.
    if (auto* tree = qobject_cast<TVirtualDrawTree*>(parent()))
        tree->paintCell = nullptr;
}

void TQ7MarketGridWrap::LoadTemplate(const QString& fileName)
{
    // Holds back the filtering that the steps below ask for; it runs once when the bracket closes,
    // also after a throw.
    const MarketGridUpdate update(*this);
    templateFile_ = fileName;
    ClearTemplate();

    pugi::xml_document document;
    QString error;
    if (!LoadXml(fileName, document, &error))
        throw Error(error);
    const TemplateNode root(document.document_element());
    if (!root.Child("Grid").Exists())
        throw Error(Format("模板文件 (%s) 中没有 Grid 节点!", fileName));

    LoadGrid(root.Child("Grid"));
    // Needs the columns that LoadGrid has just set, since components are placed by column name. A
    // missing Templet node gives no components and no error.
    LoadComponents(root.Child("Templet"));
    if (tree_->SortColumn() < 0 && !tree_->Columns().empty())
        tree_->SetSortColumn(0, Qt::AscendingOrder);
    tree_->FitColumns();
}

void TQ7MarketGridWrap::ClearTemplate()
{
    // Must come before the components go, because hot_ points at one of them.
    Track({}, false);
    components_.clear();
    // Search texts are built from the components' labels, so every row needs a new one.
    searchTexts_.assign(rows_.size(), {});
    evaluatedRow_ = -1;
    ApplyFilters();
}

void TQ7MarketGridWrap::SetImages(const TQ7PngImageList* images)
{
    images_ = images;
    Refresh();
}

void TQ7MarketGridWrap::UpdateRow(const QString& key, const QString& text)
{
    const QString trimmedKey = Trim(key);
    if (trimmedKey.isEmpty())
        return;

    // An unknown key gets the row count as its index, which is where the new row lands: with three
    // rows stored, a new key gives 3.
    const int index = rowsByKey_.value(trimmedKey, GetRowCount());
    if (index == GetRowCount()) {
        rowsByKey_.insert(trimmedKey, index);
        rows_.emplace_back();
        searchTexts_.emplace_back();
    }
    rows_[index] = {index, trimmedKey, ROW_SEPARATOR + text + ROW_SEPARATOR, RowFields(text)};
    searchTexts_[index].clear();
    // The components may still hold the old values of this very row, and Evaluate would otherwise
    // take them as current.
    evaluatedRow_ = -1;
    ApplyFilters();
}

// Takes effect at once, even inside an update bracket, so that no node is left pointing at a
// removed row. Template, filters and search words stay.
void TQ7MarketGridWrap::ClearRows()
{
    Track({}, false);
    visibleIndex_.clear();
    rows_.clear();
    searchTexts_.clear();
    rowsByKey_.clear();
    tree_->SetNodeCount(0);
}

std::optional<TMarketData> TQ7MarketGridWrap::FindRow(const QString& key) const
{
    const int index = rowsByKey_.value(key, -1);
    return index < 0 ? std::nullopt : std::optional(rows_[index]);
}

// A node is a place in visibleIndex_, not in rows_. The result is a copy, and a node out of range
// gives none.
std::optional<TMarketData> TQ7MarketGridWrap::GetRowData(int node) const
{
    return node < 0 || node >= std::ssize(visibleIndex_) ? std::nullopt : std::optional(rows_[visibleIndex_[node]]);
}

void TQ7MarketGridWrap::AddFilter(const QString& field, FieldType fieldType, const QString& symbol,
                                  const QString& value, FilterOrigin origin)
{
    filters_.emplace_back(field, fieldType, symbol, value, origin);
    ApplyFilters();
}

void TQ7MarketGridWrap::ClearFilters(FilterOrigins origins)
{
    std::erase_if(filters_, [=](const TFilterItem& filter) {
        return filter.Origin() == FilterOrigin::RunTime ? origins.runTime : origins.fromTemplate;
    });
    ApplyFilters();
}

void TQ7MarketGridWrap::SetSearchText(const QString& text)
{
    // The separator is removed because SearchTextOf puts it between labels. "ab  cd" becomes the
    // words AB and CD; a blank text leaves no words, and then every row passes the search.
    searchWords_ = UpperCase(Trim(text)).remove(ROW_SEPARATOR).split(u' ', Qt::SkipEmptyParts);
    ApplyFilters();
}

void TQ7MarketGridWrap::EndUpdate()
{
    // Stops at 0, since a count of -1 would let the next BeginUpdate reach only 0 and hold nothing
    // back. While an outer bracket is open, the call below returns without work.
    updateCount_ = std::max(updateCount_ - 1, 0);
    ApplyFilters();
}

void TQ7MarketGridWrap::ApplyFilters()
{
    if (updateCount_ > 0)
        return;

    visibleIndex_.clear();
    for (const TMarketData& row : rows_) {
        if (Accepts(row))
            visibleIndex_.push_back(row.index);
    }
    // Sorting comes before the node count, so that the tree gets its nodes when visibleIndex_ is
    // already in its final order.
    Sort();
    tree_->SetNodeCount(static_cast<int>(visibleIndex_.size()));
}

void TQ7MarketGridWrap::Refresh()
{
    tree_->viewport()->update();
}

void TQ7MarketGridWrap::LoadGrid(const TemplateNode& grid)
{
    tree_->SetOptions(ReadTemplateOptions(grid, tree_->Options()));
    tree_->SetColumns(ReadTemplateColumns(grid));
    // Only the previous template's filters go; those added at run time survive a change of
    // template.
    ClearFilters({.fromTemplate = true});
    const std::vector<TFilterItem> filters = ReadTemplateFilters(grid);
    filters_.insert(filters_.end(), filters.begin(), filters.end());
    sorts_ = ReadTemplateSorts(grid);
}

void TQ7MarketGridWrap::LoadComponents(const TemplateNode& templet)
{
    const std::vector<DrawTreeColumn>& columns = tree_->Columns();
    for (const TemplateNode& node : templet.Children("Component")) {
        const auto column = std::find_if(columns.begin(), columns.end(),
                                         [&](const DrawTreeColumn& each) { return each.name == node.Text("Column"); });
        // A component whose column name is not found gets -1. It is drawn in no column, yet it is
        // still evaluated with each row and still adds to the search text.
        components_.push_back({column == columns.end() ? -1 : static_cast<int>(column - columns.begin()),
                               ReadComponent(node, imageFolder_)});
    }
}

bool TQ7MarketGridWrap::Accepts(const TMarketData& row)
{
    const auto passes = [&](const TFilterItem& filter) { return filter.Accepts(row.fields); };
    const auto isFound = [&](const QString& word) { return SearchTextOf(row).contains(word); };
    // Filters are tested first, so a search text is built only for rows that pass them.
    return std::all_of(filters_.begin(), filters_.end(), passes)
           && std::all_of(searchWords_.cbegin(), searchWords_.cend(), isFound);
}

const QString& TQ7MarketGridWrap::SearchTextOf(const TMarketData& row)
{
    QString& searchText = searchTexts_[row.index];
    // Empty means not built yet. A built text holds at least the line break, so it is never taken
    // for a missing one.
    if (searchText.isEmpty()) {
        QStringList texts;
        for (const CellComponent& placed : components_)
            placed.component->CollectSearchTexts(row.fields, texts);
        // With the separator between them, the labels AB and CD are not found by the word BC.
        const QString labels = UpperCase(texts.join(ROW_SEPARATOR));
        searchText = labels + "\r\n" + GetPinYin(labels, PINYIN_KEEP_SYMBOLS);
    }
    return searchText;
}

void TQ7MarketGridWrap::Sort()
{
    // The tree's sort column goes last, so it only orders rows that the template's sorts leave
    // equal.
    std::vector<TSortItem> sorts = sorts_;
    if (tree_->SortColumn() >= 0)
        sorts.push_back({tree_->Columns()[tree_->SortColumn()].fieldName, tree_->SortDirection()});
    SortRows(visibleIndex_, rows_, sorts);
}

CardContext TQ7MarketGridWrap::ContextOf(int node) const
{
    // The hot component is passed only for the node under the mouse. As rows share their
    // components, the bare pointer would match in every row.
    return {images_, searchWords_, tree_->Options().highlightColor, node == hot_.node ? hot_.component : nullptr,
            hot_.pressed};
}

// Loads the node's row into all components and returns false when there is no such row or a
// condition fails. The node must not be negative.
bool TQ7MarketGridWrap::Evaluate(int node)
{
    if (node >= std::ssize(visibleIndex_))
        return false;
    const TMarketData& row = rows_[visibleIndex_[node]];
    // Painting several columns of one row evaluates it once. The check uses the row's index and
    // not the node, so it stays right after sorting.
    if (evaluatedRow_ == row.index)
        return true;

    // A row whose values a condition cannot read is passed over, on every repaint: that is not worth a message.
    bool evaluated = true;
    // SetData stands before the &&, so that the remaining components are loaded even after one has
    // failed.
    for (const CellComponent& placed : components_)
        evaluated = placed.component->SetData(row.fields) && evaluated;
    evaluatedRow_ = evaluated ? row.index : -1;
    return evaluated;
}

// The pointers stay valid until the template is cleared, but their rectangles fit only this cell.
// Paint or test them before arranging another.
std::vector<const TVirtualComponent*> TQ7MarketGridWrap::ArrangeCell(int node, int column)
{
    std::vector<const TVirtualComponent*> arranged;
    if (!Evaluate(node))
        return arranged;
    for (const CellComponent& placed : components_) {
        if (placed.column == column) {
            placed.component->Arrange(tree_->CellRect(column), ContextOf(node));
            arranged.push_back(placed.component.get());
        }
    }
    return arranged;
}

// Arranges the cell anew, because the last repaint may have left the components standing for
// another row.
const TVirtualComponent* TQ7MarketGridWrap::ComponentAt(const TreeCell& cell)
{
    if (!cell.IsValid())
        return nullptr;
    for (const TVirtualComponent* component : ArrangeCell(cell.node, cell.column)) {
        if (const TVirtualComponent* hit = component->HitTest(cell.point))
            return hit;
    }
    return nullptr;
}

void TQ7MarketGridWrap::Track(const TreeCell& cell, bool pressed)
{
    const TVirtualComponent* component = ComponentAt(cell);
    const Hot hot = component ? Hot{component, cell.node, pressed} : Hot();
    // Moving within the same component changes nothing and costs no repaint; another node,
    // component or pressed state does.
    if (std::exchange(hot_, hot) == hot)
        return;
    tree_->viewport()->setCursor(component ? component->Properties().cursor : Qt::ArrowCursor);
    Refresh();
}

// A click on a valid cell but beside its components emits nothing. The caption is that of the
// clicked row, since ComponentAt has just loaded it.
void TQ7MarketGridWrap::CellClick(const TreeCell& cell)
{
    if (!cell.IsValid())
        emit OnComponentClick({cell.node, cell.column});
    else if (const TVirtualComponent* hit = ComponentAt(cell))
        emit OnComponentClick({cell.node, cell.column, hit->Properties().name, hit->Look().caption});
}

// A second click on the sort column turns its direction round. A column without a field name
// leaves the sorting as it was.
void TQ7MarketGridWrap::HeaderClick(int column)
{
    if (column == tree_->SortColumn())
        tree_->SetSortColumn(column,
                             tree_->SortDirection() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    else if (!tree_->Columns()[column].fieldName.isEmpty())
        tree_->SetSortColumn(column, Qt::AscendingOrder);
    ApplyFilters();
    tree_->setFocus();
    Fire(this, &TQ7MarketGridWrap::OnCellMouseDown, TreeCell{NO_NODE, column});
}
