#pragma once

// The financing server's contract, spelled as the server spells it. The financing screens use named commands instead.

#include <QStringList>

namespace financing {

inline constexpr char LIBRARY_NAME[] = "FinancingLibrary";

using TParams = QStringList;

class IRzService {
public:
    static constexpr char NAME[] = "RzService";
    static constexpr char ID[] = "{F8B6A263-C7BC-4BEF-A510-7BF7526434DD}";

    virtual bool RZ_P2PFinancingApply(const QString& sysID, const QString& loanCode, const QString& wSetDate,
                                      const QString& wSetNo, const QString& firmID, const QString& fullName,
                                      const QString& sFirmID, const QString& sFullName, const QString& wareName,
                                      const QString& conMoney, const QString& contNum, const QString& bailMoney,
                                      QString& rtnMsg) = 0;
    virtual bool RZ_Transfer(const QString& firmID, const QString& firmName, QString& rtnMsg) = 0;
    virtual bool RZ_Close(const QString& firmID, const QString& firmName, QString& rtnMsg) = 0;

protected:
    virtual ~IRzService() = default;
};

} // namespace financing
