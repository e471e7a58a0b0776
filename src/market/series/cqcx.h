#pragma once

#include "market/chart/chart_types.h"
#include "market/series/cache_base.h"
#include "market/series/records.h"
#include "platform/currency.h"

#include <QHash>
#include <QString>

#include <map>
#include <vector>

class TWareListClass;

/// On `date`, every `base` units received `shares` more at `price` each, and `dividend` in cash.
struct CqcxRecord {
    int date = 0; ///< yyyymmdd
    int base = 1;
    int shares = 0;
    Currency price;
    Currency dividend;

    bool operator==(const CqcxRecord&) const = default;
};

struct CqcxAdjustment {
    TcqcxKind kind = ckNormal;
    bool volumes = false;
};

/// The ex-rights records of one ware, oldest first.
class TCQCXClass {
public:
    const std::vector<CqcxRecord>& Records() const { return records_; }
    bool HasRecords() const { return !records_.empty(); }
    bool HasDate(int date) const;

    void AddRecord(const CqcxRecord& record) { records_.push_back(record); }
    void Clear() { records_.clear(); }

    /// The bar adjusted for the date of its time.
    Bar Adjust(Bar bar, CqcxAdjustment adjustment) const;

private:
    std::vector<CqcxRecord> records_;
};

/// The ex-rights records of all wares, as the last answer gave them.
class TCQCXInfo : public TCacheBaseClass {
public:
    explicit TCQCXInfo(TWareListClass& wares)
        : wares_(wares)
    {
    }

    /// Gives each ware its records; a ware that the answer did not name has none.
    void ApplyToWares() const;

protected:
    void Parse(const QByteArrayList& packets) override;

private:
    TWareListClass& wares_;
    QHash<QString, std::map<int, CqcxRecord>> records_; ///< By ware key in capitals, then by date.
};
