#include "core/dictionary/field_macros.h"

#include "core/dictionary/expression.h"
#include "core/params/params.h"
#include "core/text/display_text.h"
#include "platform/format.h"
#include "platform/text.h"

namespace {

constexpr QStringView FORMULA_MARK = u":=";

struct Variable {
    QStringView name;
    QString (*read)();
};

constexpr Variable LOGIN_VARIABLES[] = {
    {u"TRADERID", [] { return GetParams().User.TraderID; }},
    {u"FIRMID", [] { return GetParams().User.FirmID; }},
    {u"FIRMNAME", [] { return GetParams().User.FirmName; }},
    {u"IP", [] { return GetParams().User.IP; }},
    {u"TRADPWD", TUserClass::GetPassword},
    {u"TRADEPASS", TUserClass::GetPassword},
    {u"SUBNO", TUserClass::GetSubNo},
    {u"VER", TParams::GetHostVersion},
    {u"SYSDATE", TParams::GetSysDate},
    {u"COUNTDATE", TParams::GetCountDate},
    {u"APPPATH", TParams::GetAppPath},
};

struct Conversion {
    QStringView name;
    QString (*convert)(const QString&);
};

constexpr Conversion CONVERSIONS[] = {
    {u"yyyymmdd", CompactDateText},
    {u"hhmmss", CompactTimeText},
    {u"yyyy-mm-dd", FormatDateText},
    {u"hh:mm:ss", FormatTimeText},
};

/// What stands inside the first closed pair of angle brackets, without blanks.
QString MacroName(const QString& expression)
{
    const qsizetype first = expression.indexOf(u'<');
    const qsizetype close = first < 0 ? -1 : expression.indexOf(u'>', first);
    if (close < 0)
        return {};
    const qsizetype start = expression.lastIndexOf(u'<', close) + 1;
    return expression.mid(start, close - start).remove(u' ');
}

} // namespace

std::optional<QString> GetLoginVariable(const QString& name)
{
    for (const Variable& variable : LOGIN_VARIABLES) {
        if (SameText(name, variable.name))
            return variable.read();
    }
    return std::nullopt;
}

QString ExpandFieldMacro(const QString& expression, const QString& value)
{
    const QString text = Trim(expression);
    if (text.startsWith(FORMULA_MARK))
        return IsBlank(value) ? "0" : FloatToText(EvalFloat(value + text.mid(FORMULA_MARK.size())));

    const QString macro = MacroName(text);
    if (const std::optional<QString> variable = GetLoginVariable(macro))
        return *variable;
    if (SameText(macro, u"MAC"))
        return GetParams().GetSystemInfo().MacAddress;
    for (const Conversion& conversion : CONVERSIONS) {
        if (SameText(macro, conversion.name))
            return conversion.convert(value);
    }
    return IsBlank(value) ? text : value;
}
