#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

/// A level of a tree, such as a city, or a leaf under one, such as a depot.
struct TNodeItem {
    QString ParentKey;
    QString Key;
    int Level = -1; ///< 1 is the top.
    QString Extra;  ///< The initials by which a leaf is searched.
    QString FullName;
    QString Caption;
};

/// Entries in the order in which they were added. Of several with one key, the last is the one that is found.
/// Parent keys come from outside and may form a circle, so every walk stops at a key that it has seen.
class TNodeItems {
public:
    /// A level below 0 becomes one more than the parent's, and an empty full name becomes the caption.
    void AddItem(TNodeItem item);

    const std::vector<TNodeItem>& Items() const { return items_; }
    const TNodeItem* FindByKey(const QString& key) const;
    int LevelOf(const QString& key) const; ///< 0 for an unknown key.

    /// The key of the last entry of that full name, or an empty one.
    QString FindKeyByCaption(const QString& text) const;

    /// An empty key stands above the top level.
    std::vector<TNodeItem> ChildrenOf(const QString& key) const;

    /// From the top level down to that entry; empty for an unknown key.
    std::vector<TNodeItem> PathTo(const QString& key) const;

    /// The key and the keys of all levels below it.
    QSet<QString> KeysFrom(const QString& key) const;

    /// Only the levels that have one of the leaves somewhere below them.
    TNodeItems LeadingTo(const TNodeItems& leaves) const;

private:
    std::vector<TNodeItem> items_;
    QHash<QString, std::size_t> positions_;
    QHash<QString, QStringList> childKeys_;
};

/// The leaves under one of `parentKeys` whose initials or full name hold `search`, each full name once. Those without
/// initials are given the pinyin initials of their full name.
std::vector<TNodeItem> FindLeaves(const TNodeItems& leaves, const QSet<QString>& parentKeys, const QString& search);
