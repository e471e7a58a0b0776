#pragma once

#include "market/quotes/ware.h"
#include "market/series/cache_base.h"

#include <vector>

/// The wares as the server last described them. They become quote records with `LoadWares`, except that a ware which
/// a modification adds becomes one at once.
class TWareInfoClass : public TCacheBaseClass {
public:
    explicit TWareInfoClass(TMarketManageClass& manager)
        : manager_(manager)
    {
    }

    int GetVersion() const { return version_; }
    void LoadWares();

protected:
    void Parse(const QByteArrayList& packets) override;

private:
    void Modify(const std::vector<WareInfo>& changes);
    void List(const std::vector<WareInfo>& added);

    TMarketManageClass& manager_;
    std::vector<WareInfo> image_;
    int version_ = 0;
};
