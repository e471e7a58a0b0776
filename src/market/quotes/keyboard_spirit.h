#pragma once

#include "market/quotes/current_list.h"

#include <QFontMetrics>
#include <QString>

#include <vector>

/// An entry names its ware by ids, so it stays valid when the ware is dropped.
struct TSpiritRcd {
    WareRef ware;
    QString displayText;
    QString searchText;
};

/// The keyboard wizard's search: wares by a piece of their id, their name or its pinyin initials.
class TKeyBoardSpiritClass {
public:
    explicit TKeyBoardSpiritClass(TMarketManageClass& manager)
        : manager_(manager)
    {
    }

    /// Takes the manager's wares as they are now. `metrics` are those of the list that shows the matches.
    void LoadWares(const QFontMetrics& metrics);

    /// Case counts; initials are capitals.
    void Search(const QString& key);

    // The matches of the last search.
    int GetCount() const { return static_cast<int>(matches_.size()); }
    const QString& GetText(int index) const { return entries_[matches_.at(index)].displayText; }
    const WareRef& GetWare(int index) const { return entries_[matches_.at(index)].ware; }

private:
    TMarketManageClass& manager_;
    std::vector<TSpiritRcd> entries_;
    std::vector<std::size_t> matches_;
};
