#pragma once

#include "market/series/cache_base.h"

#include <QString>

#include <vector>

struct WareCategory {
    QString name;
    QString blockList; ///< A block filter such as ",01,02,", or empty for all blocks.

    bool operator==(const WareCategory&) const = default;
};

/// The groups of blocks by which the trader can filter the market.
class TWareCategoryClass : public TCacheBaseClass {
public:
    int GetCount() const { return static_cast<int>(categories_.size()); }
    const std::vector<WareCategory>& GetCategories() const { return categories_; }

protected:
    void Parse(const QByteArrayList& packets) override;

private:
    std::vector<WareCategory> categories_;
};
