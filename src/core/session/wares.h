#pragma once

// The wares of the resource tables. Every login builds the lists anew, so keep ids rather than pointers.

#include "core/text/field_list.h"

struct TWareKindRcd {
    QString WareKindID;
    QString WareKindName;
    QString UnitID;
    QString UnitName;
    QString PGID;
};

struct TWareInfoRcd {
    QString WareID;
    QString WareName;
    const TWareKindRcd* Kind = nullptr; ///< None for an unknown kind, and for financing wares.
    FieldList Row;                      ///< Every column of the table.
};

// In the order of their tables.
const std::vector<TWareKindRcd>& GetWareKindList();
const std::vector<TWareInfoRcd>& GetWareList();
const std::vector<TWareInfoRcd>& GetFinancingWareList();

// The first record of that id, without regard to case, or none.
const TWareKindRcd* FindWareKind(const QString& kindId);
const TWareInfoRcd* FindWare(const QString& wareId);
const TWareInfoRcd* FindFinancingWare(const QString& wareId);

// Empty when the ware or the column is missing.
QString GetWareField(const QString& wareId, const QString& column);
QString GetWareUnit(const QString& wareId);
QString GetReqWareField(const QString& reqWareId, const QString& column); ///< From "TB_FS_REQWARE".

/// From "TB_VQ_STYLE"; the id itself when it is not there.
QString GetStyleName(const QString& styleId);

/// Sets NUM2 to 0 in every row of "TB_VQ_STYLE".
void ClearStyleNums();

/// A pattern such as "0.00" for that many digits, or for DefaultDecimalDigits when the text is no number.
QString GetDecimalFormat(const QString& digits, const QString& zeros = "0000000000");

/// The values of those variables of a comma list that `context` lacks and that have one: the login's, WARENAME of
/// the context's WAREID, and ISSELF of its FIRMID.
FieldList ExpandTemplateVars(const QString& names, const FieldList& context);

// For the session.
void LoadWareLists();
void FreeWareLists();
