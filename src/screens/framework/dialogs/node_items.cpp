#include "screens/framework/dialogs/node_items.h"

#include "platform/pinyin.h"
#include "platform/text.h"

void TNodeItems::AddItem(TNodeItem item)
{
    if (item.Level < 0)
        item.Level = LevelOf(item.ParentKey) + 1;
    if (item.FullName.isEmpty())
        item.FullName = item.Caption;
    positions_.insert(item.Key, items_.size());
    childKeys_[item.ParentKey].append(item.Key);
    items_.push_back(std::move(item));
}

const TNodeItem* TNodeItems::FindByKey(const QString& key) const
{
    const auto position = positions_.find(key);
    return position == positions_.end() ? nullptr : &items_[*position];
}

int TNodeItems::LevelOf(const QString& key) const
{
    const TNodeItem* item = FindByKey(key);
    return item ? item->Level : 0;
}

QString TNodeItems::FindKeyByCaption(const QString& text) const
{
    const auto found = std::find_if(items_.rbegin(), items_.rend(),
                                    [&](const TNodeItem& item) { return TrimView(item.FullName) == TrimView(text); });
    return found == items_.rend() ? QString() : found->Key;
}

std::vector<TNodeItem> TNodeItems::ChildrenOf(const QString& key) const
{
    std::vector<TNodeItem> children;
    std::ranges::copy_if(items_, std::back_inserter(children), [&](const TNodeItem& item) {
        return key.isEmpty() ? item.Level == 1 : item.ParentKey == key;
    });
    return children;
}

std::vector<TNodeItem> TNodeItems::PathTo(const QString& key) const
{
    std::vector<TNodeItem> path;
    QSet<QString> seen{QString()};
    for (const TNodeItem* item = FindByKey(key); item && !seen.contains(item->Key); item = FindByKey(item->ParentKey)) {
        seen.insert(item->Key);
        path.push_back(*item);
    }
    std::ranges::reverse(path);
    return path;
}

QSet<QString> TNodeItems::KeysFrom(const QString& key) const
{
    QSet<QString> keys;
    for (QStringList waiting{key}; !waiting.isEmpty();) {
        if (const QString next = waiting.takeLast(); !keys.contains(next)) {
            keys.insert(next);
            waiting += childKeys_.value(next);
        }
    }
    return keys;
}

TNodeItems TNodeItems::LeadingTo(const TNodeItems& leaves) const
{
    QSet<QString> wanted;
    for (const TNodeItem& leaf : leaves.Items()) {
        for (const TNodeItem& level : PathTo(leaf.ParentKey))
            wanted.insert(level.Key);
    }
    TNodeItems kept;
    for (const TNodeItem& item : items_) {
        if (wanted.contains(item.Key))
            kept.AddItem(item);
    }
    return kept;
}

std::vector<TNodeItem> FindLeaves(const TNodeItems& leaves, const QSet<QString>& parentKeys, const QString& search)
{
    std::vector<TNodeItem> found;
    QSet<QString> names;
    for (TNodeItem leaf : leaves.Items()) {
        if (!parentKeys.contains(leaf.ParentKey) || names.contains(leaf.FullName))
            continue;
        if (leaf.Extra.isEmpty())
            leaf.Extra = GetPinYin(leaf.FullName, PINYIN_KEEP_SYMBOLS);
        if (search.isEmpty() || ContainsText(leaf.Extra, search) || ContainsText(leaf.FullName, search)) {
            names.insert(leaf.FullName);
            found.push_back(std::move(leaf));
        }
    }
    return found;
}
