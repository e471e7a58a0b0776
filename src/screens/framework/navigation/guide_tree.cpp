/*
 * Builds tree items from guide nodes and reports a node once the mouse button is let go. Fill
 * stores a copy of each node's data beside its item in `nodes_`, and every lookup searches that
 * list, so a pointer from NodeOf lasts only until the next Fill. TInitTreeView feeds a tree with
 * the nodes that the guide's lines and rights yield.
 */
#include "screens/framework/navigation/guide_tree.h"

#include "controls/input/handlers.h"

#include <QMouseEvent>

namespace {

constexpr int INDENT = 19;
constexpr int ROW_HEIGHT = 24;
constexpr Color BACK_COLOR = 0xF6F3EC;
constexpr Color SELECTED_COLOR = 0xF5DDBF;

} // namespace

GuideTree::GuideTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setFrameShape(NoFrame);
    setIndentation(INDENT);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColor(BACK_COLOR);

    // Applies to a selection made by the program too. The item is null when the tree loses its
    // current one, as on clearing.
    connect(this, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* item) {
        if (item)
            item->setExpanded(true);
    });
    // Emitted only for a press on an item, so a click on the empty area leads to no OnClick.
    connect(this, &QTreeWidget::itemPressed, this, [this] { nodePressed_ = true; });
}

void GuideTree::SetColor(Color color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(color));
    colors.setColor(QPalette::Text, Qt::black);
    colors.setColor(QPalette::Highlight, ToQColor(SELECTED_COLOR));
    colors.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(colors);
}

void GuideTree::Fill(const std::vector<GuideNode>& roots)
{
    // Emptied before the items are deleted, so that a handler called during `clear` cannot look up
    // a dying item.
    nodes_.clear();
    clear();
    AddNodes(invisibleRootItem(), roots);
    if (topLevelItemCount() > 0)
        expandRecursively(indexFromItem(topLevelItem(0)));
    const auto hasChildren = [](const GuideNode& node) { return !node.children.empty(); };
    // A flat list needs no room for expand marks at its left edge.
    setRootIsDecorated(std::any_of(roots.begin(), roots.end(), hasChildren));
}

const TNodeDate* GuideTree::NodeOf(const QTreeWidgetItem* item) const
{
    const auto found = std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& node) { return node.first == item; });
    return found == nodes_.end() ? nullptr : &found->second;
}

QTreeWidgetItem* GuideTree::FindItem(int nodeId) const
{
    // When several nodes share a number, the first from top to bottom wins, as AddNodes stores a
    // parent before its children.
    const auto found =
        std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& node) { return node.second.NodeId == nodeId; });
    return found == nodes_.end() ? nullptr : found->first;
}

void GuideTree::mousePressEvent(QMouseEvent* event)
{
    // Other buttons neither select a node nor mark one as pressed.
    if (event->button() == Qt::LeftButton)
        QTreeWidget::mousePressEvent(event);
}

void GuideTree::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    // Also after a slip onto another node, or the tree would mark "sell" beside the screen that buys.
    if (std::exchange(nodePressed_, false))
        Fire(this, &GuideTree::OnClick);
}

void GuideTree::AddNodes(QTreeWidgetItem* parent, const std::vector<GuideNode>& nodes)
{
    for (const GuideNode& node : nodes) {
        auto* item = new QTreeWidgetItem(parent, {node.data.Caption});
        QIcon icon(Picture(node.data.ImageIndex));
        icon.addPixmap(Picture(node.data.SelectedIndex), QIcon::Selected);
        item->setIcon(0, icon);
        item->setData(0, NODE_ID_ROLE, node.data.NodeId);
        item->setSizeHint(0, {0, ROW_HEIGHT});
        nodes_.emplace_back(item, node.data);
        AddNodes(item, node.children);
    }
}

QPixmap GuideTree::Picture(int index) const
{
    // Each picture is as wide as the strip is high: in a strip of 64 by 16, index 2 starts at x =
    // 32 and index 4 gives an empty picture. The test for 0 also guards the division when no strip
    // is set.
    const int size = icons_.height();
    if (size == 0 || index < 0 || index >= icons_.width() / size)
        return {};
    return QPixmap::fromImage(icons_.copy(index * size, 0, size, size));
}

bool TInitTreeView::BuildTree(GuideTree* tree, const QString& tradeType, const DataSet* overrides) const
{
    if (!tree || !HasLines())
        return false;
    tree->Fill(BuildNodes(tradeType, overrides));
    return true;
}

TInitTreeView& GetGuideLoader()
{
    // Created at the first call, which is also when the word lists are loaded.
    static TInitTreeView loader;
    return loader;
}
