#pragma once

#include "market/quotes/data_kind.h"
#include "market/quotes/ranking.h"
#include "market/quotes/ware.h"
#include "market/quotes/ware_info.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

/// Owns the quote records, and hands each piece of market data to the cache that it is meant for.
class TWareListClass {
public:
    explicit TWareListClass(TMarketManageClass& manager);
    Q_DISABLE_COPY_MOVE(TWareListClass)

    int GetCount() const { return static_cast<int>(wares_.size()); }
    TWareClass* GetWare(int index) const; ///< None outside the list.

    /// By block id + ware id, without regard to case.
    TWareClass* FindWare(const QString& key) const;
    TWareClass* FindWareByKey(int key) const { return byNumber_.value(key); }
    int GetDigitNum(int key) const; ///< 0 for an unknown key.

    /// The block of the first ware with that id, or an empty text.
    QString FindBlockID(const QString& wareId) const;

    /// The keys of the wares that the manager's block filter admits.
    QStringList GetWareKeys() const;

    /// `data` is binary, or a text in code page 936. `parseNow` is false while more packets of an answer are to come.
    void ApplyData(DataKind kind, const QByteArray& data, bool parseNow);

    /// The same for a push as it comes from the server. Other codes are ignored.
    void ApplyPush(int code, const QByteArray& body, bool isLast);

    /// Empties the quotes of the blocks that a trade-date text names, and the chart.
    void NewDay(const QByteArray& text);

    TWareClass& AddWare(const WareInfo& info);

    /// Makes these the wares. A record whose key stays keeps its quote and its caches; the others are freed.
    void ReplaceWares(const std::vector<WareInfo>& infos);

    TWareInfoClass& WareInfoCache() { return wareInfo_; }
    TCQCXInfo& CqcxInfo() { return cqcxInfo_; }
    const TSynthesizeSort& SynthesizeSort() const { return synthesizeSort_; }

private:
    TWareClass& Insert(std::unique_ptr<TWareClass> ware);
    void ApplySnapshot(const QByteArray& data);
    TCacheBaseClass* CacheFor(DataKind kind, const QByteArray& data);

    TMarketManageClass& manager_;
    std::vector<std::unique_ptr<TWareClass>> wares_;
    QHash<QString, int> positions_; ///< By key in capitals.
    QHash<int, TWareClass*> byNumber_;
    TWareInfoClass wareInfo_;
    TCQCXInfo cqcxInfo_;
    TSynthesizeSort synthesizeSort_;
};
