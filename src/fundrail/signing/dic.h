#pragma once

#include "fundrail/signing/code_tables.h"

class QRect;
class QWidget;

namespace fundrail {

/// Gives every dictionary edit the code tables, for as long as it lives.
class TDic {
public:
    explicit TDic(const DictionaryList& tables);
    ~TDic();
    Q_DISABLE_COPY_MOVE(TDic)

    /// Null while there is none.
    static const TDic* Provider();

    /// Drops the table's list with the row of `current` selected, and gives the row that the user accepts.
    std::optional<CodeRow> ShowDicList(QWidget* edit, const QRect& drop, const QString& table,
                                       const QString& current) const;

    std::optional<CodeRow> FindDicCode(const QString& table, const QString& code) const;

private:
    const DictionaryList& tables_;
};

} // namespace fundrail
