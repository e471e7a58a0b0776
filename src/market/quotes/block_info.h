#pragma once

#include "market/series/cache_base.h"
#include "market/series/market_time.h"

#include <QStringList>

#include <vector>

class FieldList;
class TMarketManageClass;
struct BaseAnswer;

/// A block: one of the exchange's boards.
struct TBlockInfoRcd {
    QString id;
    QString name;
    bool shown = false;
    int level = 0;    ///< The depth of its wares' quotes.
    QString sessions; ///< hh:mm-hh:mm, separated by commas.
    int order = 0;
    bool isDefault = false;
    QStringList wareKeys;
    int tradeDate = 0;           ///< yyyymmdd
    MarketSeconds firstDate = 0; ///< The date that counts as its wares' trade date.
};

/// The blocks. The answer of "PL_ApplyBlock" goes to `AddData` and into an image, from which `LoadFromImage` takes it.
class TBlockInfoClass : public TCacheBaseClass {
public:
    static constexpr int DEFAULT_LEVEL = 5;

    explicit TBlockInfoClass(TMarketManageClass& manager)
        : manager_(manager)
    {
    }

    void LoadFromImage();

    int GetCount() const { return static_cast<int>(blocks_.size()); }
    const TBlockInfoRcd& GetBlock(int index) const { return blocks_.at(index); }

    /// Without regard to case. The record is good until the blocks change.
    const TBlockInfoRcd* FindBlock(const QString& blockId) const;
    TBlockInfoRcd* FindBlock(const QString& blockId);

    int GetLevel(const QString& blockId) const;

    /// Grows whenever a block may have changed, so that what is read from one can be kept until then.
    std::uint64_t Changes() const { return changes_; }
    QString GetSessions(const QString& blockId) const;

    /// The ids of the shown blocks, each followed by a comma.
    QString GetSWBlockList() const;

    /// What the base-data requests send as "Ver".
    const QString& GetVersion() const { return version_; }

    /// False when the server has not described that block.
    bool AddWareToBlock(const QString& blockId, const QString& wareId);

protected:
    void Parse(const QByteArrayList& packets) override;

private:
    void Replace(const BaseAnswer& answer);
    void Modify(const FieldList& record);

    TMarketManageClass& manager_;
    std::vector<TBlockInfoRcd> image_;
    QString version_;
    std::vector<TBlockInfoRcd> blocks_;
    std::uint64_t changes_ = 0;
};
