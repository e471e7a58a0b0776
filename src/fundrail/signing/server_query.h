#pragma once

// The queries that the server runs for the signing window. It binds no parameters, so values travel as literals.

#include "platform/data_set.h"

namespace fundrail {

struct QueryResult {
    std::optional<DataSet> rows; ///< None after a failure.
    QString failure;             ///< The return code and text, or else the library's own reason.
};

/// The value in quotes, with its own quotes doubled. None for a value with a control character or a backslash, which
/// databases read in different ways.
std::optional<QString> SqlLiteral(const QString& value);

/// Sends `sql` as it is.
QueryResult QueryServer(const QString& sql, const QString& bankId = {});

/// Sends `pattern` with the values' literals, separated by commas, in place of its "%1". When a value has no literal
/// nothing is sent.
QueryResult QueryServerFor(const QString& pattern, const QStringList& values, const QString& bankId = {});

/// The rows that the server can be asked for.
namespace queries {

inline constexpr char BANKS[] =
    "SELECT b.BankID, b.BankName, b.CompId, b.SubCompId, b.CheckInOut, b.CompBankAcctNo, b.CompBalaAcctNo,"
    " s.IfSendToBank, s.NoSendRetState, s.ActUrl FROM T_BankInfo b JOIN T_PtlSend s ON s.BankID = b.BankID"
    " WHERE s.PtlCode = '50003' AND (s.IfSendToBank = '0' OR (s.IfSendToBank = '1' AND s.NoSendRetState = '0'))";
inline constexpr char ONLY_THESE_BANKS[] = " AND b.BankID IN (%1)";
inline constexpr char RULES[] =
    "SELECT BANKID, PTLCODE, ORDERNO, UPPER(FDNAME) AS FDNAME, NEEDINPUT, FDDEFAULT, UPPER(RELFDNAME) AS RELFDNAME,"
    " RELCKVALUE, CTLNAME, ERRNO, ERRINFO, MEMO FROM T_PtlNeed ORDER BY BANKID, PTLCODE, ORDERNO";
inline constexpr char FIRM[] =
    "SELECT FULLNAME, ADDRESS, CONNPHONE, ZIPCODE, FAX, EMAIL, RMBBANKNAME, RMBBANKNO, KIND, TELNO, REGCAPITAL,"
    " CONNPERSON, CARDNO, Custopentype, Cardidtype, Cardid FROM V_Firms WHERE FIRMID = %1";
inline constexpr char CITIES[] = "SELECT CityCode, CityName FROM T_City WHERE ProvinceCode = %1 ORDER BY CityCode";
inline constexpr char REPOSITORY[] = "SELECT * FROM sysRepositoryManager WHERE PROID = %1";

} // namespace queries

} // namespace fundrail
