/*
 * Holds the logic of grid filters, which are trees of conditions and groups. CompileFilter turns a
 * tree into one function that tests a record, built from the small tests that MakeTest picks for
 * each operator. ColumnFilter and WithColumnFilter take out and put back the part that concerns
 * one column, so a dialog for that column can edit it without touching the rest. DescribeFilter
 * puts a tree into words, and SaveFilter and LoadFilter convert it to and from JSON. Conditions
 * name their column by field, and fields that the grid lacks are skipped when compiling and
 * describing.
 */
#include "screens/framework/grid/grid_filter.h"

#include "platform/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

using enum FilterOperator;
using ValueTest = std::function<bool(const Value&)>;

// InfoOf uses the operator as an index, so the rows must stand in the order of the enumeration.
// The second text is what saved filters contain, and changing it makes filters saved with the old
// one unreadable.
constexpr FilterOperatorInfo OPERATORS[] = {
    {Equal, "=", "等于", 1},
    {NotEqual, "<>", "不等于", 1},
    {Less, "<", "小于", 1},
    {LessEqual, "<=", "小于等于", 1},
    {Greater, ">", "大于", 1},
    {GreaterEqual, ">=", "大于等于", 1},
    {Like, "like", "相似于", 1},
    {NotLike, "not like", "不相似于", 1},
    {Blank, "blank", "为空", 0},
    {NotBlank, "not blank", "不为空", 0},
    {Between, "between", "在...之间", 2},
    {NotBetween, "not between", "不在...之间", 2},
    {InList, "in", "包含", FilterOperatorInfo::ANY_NUMBER},
    {NotInList, "not in", "不包含", FilterOperatorInfo::ANY_NUMBER},
};

// The pointer leads into `columns` and holds only while that vector is unchanged. CompileFilter
// also derives the column's index from it.
const GridColumn* FindColumn(const std::vector<GridColumn>& columns, const QString& field)
{
    const auto found = std::find_if(columns.begin(), columns.end(),
                                    [&](const GridColumn& column) { return SameText(column.fieldName, field); });
    return found == columns.end() ? nullptr : &*found;
}

/// Holds for the cells whose order against `text` is accepted. A blank cell has no order against a number or a date.
ValueTest OrderTest(const GridColumn& column, const QString& text, bool (*accepts)(int order))
{
    // Columns with code texts are compared by the text shown, not by the code that the cell holds,
    // whatever their type.
    const bool typed = column.type != FieldType::String && column.type != FieldType::Memo && column.codeTexts.isEmpty();
    if (!typed) {
        return [column, wanted = Trim(text), accepts](const Value& value) {
            return accepts(CompareText(Trim(column.DisplayText(value)), wanted));
        };
    }
    // Thousands separators are dropped, so "1,200" is compared as 1200. Text that is no amount
    // falls through to the parser for the column's type.
    if (const auto number = Currency::Parse(QString(text).remove(u',')); number && column.IsNumeric()) {
        return [number, accepts](const Value& value) {
            return !value.IsNull() && accepts(CompareValues(value.AsCurrency(), *number));
        };
    }
    // Text that cannot be parsed becomes a null value, and the test then fails for every cell.
    return [wanted = Value::Parse(text, column.type).value_or(Value()), accepts](const Value& value) {
        return !value.IsNull() && !wanted.IsNull() && accepts(CompareValues(value, wanted));
    };
}

/// A format may round, so a cell also equals the text that it shows.
ValueTest EqualTest(const GridColumn& column, const QString& text)
{
    // With a format of two decimals, a cell holding 1.234 shows "1.23". The order test finds it
    // unequal to 1.23, but the comparison with the shown text accepts it.
    return [column, text = Trim(text),
            same = OrderTest(column, text, [](int order) { return order == 0; })](const Value& value) {
        return same(value) || (!column.displayFormat.isEmpty() && column.DisplayText(value) == text);
    };
}

// Translates the pattern into a regular expression: % stands for any run of characters, _ for
// exactly one, and the rest is escaped. The match must cover the whole text, so "60" finds only
// "60". "6_0%" becomes "6.0.*" and finds "600519". Letter case and spaces around the text do not
// matter.
ValueTest LikeTest(const GridColumn& column, const QString& pattern)
{
    QString expression;
    const QString trimmed = Trim(pattern);
    for (const QChar character : trimmed)
        expression += character == u'%' ? ".*" : character == u'_' ? "." : QRegularExpression::escape(character);
    const QRegularExpression matcher(QRegularExpression::anchoredPattern(expression),
                                     QRegularExpression::CaseInsensitiveOption);
    return [column, matcher](const Value& value) { return matcher.match(Trim(column.DisplayText(value))).hasMatch(); };
}

ValueTest ListTest(const GridColumn& column, const QStringList& texts)
{
    std::vector<ValueTest> tests;
    for (const QString& text : texts)
        tests.push_back(EqualTest(column, text));
    // An empty list matches no cell, so its opposite, "not in", lets every cell through.
    return [tests](const Value& value) {
        return std::any_of(tests.begin(), tests.end(), [&](const ValueTest& test) { return test(value); });
    };
}

ValueTest MakeTest(const GridColumn& column, FilterOperator op, const QStringList& values)
{
    // The negative operators are exact complements, so they accept what the positive ones reject,
    // null cells included. A null cell in a number column fails "between" and therefore passes
    // "not between".
    const auto opposite = [&](FilterOperator other) { return std::not_fn(MakeTest(column, other, values)); };
    switch (op) {
    case Equal:
        return EqualTest(column, values.value(0));
    case Less:
        return OrderTest(column, values.value(0), [](int order) { return order < 0; });
    case LessEqual:
        return OrderTest(column, values.value(0), [](int order) { return order <= 0; });
    case Greater:
        return OrderTest(column, values.value(0), [](int order) { return order > 0; });
    case GreaterEqual:
        return OrderTest(column, values.value(0), [](int order) { return order >= 0; });
    case Like:
        return LikeTest(column, values.value(0));
    case Blank:
        return [](const Value& value) { return IsBlank(value.AsString()); };
    case Between:
        // Both bounds belong to the range. Each half reads the first text of its list, so mid(1)
        // moves the upper bound to the front: from "10" and "20", the second test receives only
        // "20".
        return [low = MakeTest(column, GreaterEqual, values), high = MakeTest(column, LessEqual, values.mid(1))](
                   const Value& value) { return low(value) && high(value); };
    case InList:
        return ListTest(column, values);
    case NotEqual:
        return opposite(Equal);
    case NotLike:
        return opposite(Like);
    case NotBlank:
        return opposite(Blank);
    case NotBetween:
        return opposite(Between);
    case NotInList:
        return opposite(InList);
    }
    // Each operator returns from the switch, and a new one needs its own case before it can be
    // used.
    Q_UNREACHABLE();
}

QString DescribeCondition(const FilterCondition& condition, const QString& caption)
{
    const FilterOperatorInfo& info = InfoOf(condition.op);
    QString start = caption + u' ' + info.caption;
    if (info.valueCount == 0)
        return start;
    return start + u' '
           + (info.valueCount == 1 ? condition.values.value(0) : u'(' + condition.values.join(", ") + u')');
}

// A group without any conditions counts as being about every field, because all_of holds for an
// empty list.
bool IsOnlyAbout(const GridFilter& filter, const QString& field)
{
    return std::all_of(filter.conditions.begin(), filter.conditions.end(),
                       [&](const FilterCondition& condition) { return SameText(condition.field, field); })
           && std::all_of(filter.groups.begin(), filter.groups.end(),
                          [&](const GridFilter& group) { return IsOnlyAbout(group, field); });
}

/// The same filter as a plain "all of", to which a column's conditions can be added.
GridFilter AsConjunction(GridFilter filter)
{
    // Adding C to "A or B" directly would give "A or B or C" and let more rows through. Wrapped as
    // a group, it becomes "(A or B) and C".
    return filter.any || filter.negated ? GridFilter{.groups = {std::move(filter)}} : filter;
}

QJsonObject ToJson(const GridFilter& filter)
{
    QJsonArray conditions;
    for (const FilterCondition& condition : filter.conditions) {
        conditions.append(QJsonObject{{"field", condition.field},
                                      {"operator", InfoOf(condition.op).id},
                                      {"values", QJsonArray::fromStringList(condition.values)}});
    }
    QJsonArray groups;
    for (const GridFilter& group : filter.groups)
        groups.append(ToJson(group));
    return {{"any", filter.any}, {"negated", filter.negated}, {"conditions", conditions}, {"groups", groups}};
}

std::optional<GridFilter> FromJson(const QJsonObject& object)
{
    // This check also turns away bytes that are not JSON, since they arrive here as an empty
    // object. The other keys may be missing: the flags are then false and there are no groups.
    if (!object["conditions"].isArray())
        return std::nullopt;
    GridFilter filter{object["any"].toBool(), object["negated"].toBool()};
    const QJsonArray conditions = object["conditions"].toArray();
    for (const auto& value : conditions) {
        const QJsonObject item = value.toObject();
        const auto info = std::find_if(std::begin(OPERATORS), std::end(OPERATORS),
                                       [&](const auto& known) { return item["operator"].toString() == known.id; });
        // An unknown operator rejects the whole filter, because leaving out one condition would
        // change which rows pass. A bad group further down does the same.
        if (info == std::end(OPERATORS))
            return std::nullopt;
        filter.conditions.push_back({item["field"].toString(), info->op, item["values"].toVariant().toStringList()});
    }
    const QJsonArray groups = object["groups"].toArray();
    for (const auto& item : groups) {
        auto group = FromJson(item.toObject());
        if (!group)
            return std::nullopt;
        filter.groups.push_back(std::move(*group));
    }
    return filter;
}

} // namespace

std::span<const FilterOperatorInfo> FilterOperators()
{
    return OPERATORS;
}

const FilterOperatorInfo& InfoOf(FilterOperator op)
{
    return OPERATORS[static_cast<int>(op)];
}

bool GridFilter::IsEmpty() const
{
    // Groups that hold nothing but empty groups count as empty too.
    return conditions.empty() && std::all_of(groups.begin(), groups.end(), std::mem_fn(&GridFilter::IsEmpty));
}

bool GridFilter::Mentions(const QString& field) const
{
    return std::any_of(conditions.begin(), conditions.end(),
                       [&](const FilterCondition& condition) { return SameText(condition.field, field); })
           || std::any_of(groups.begin(), groups.end(), [&](const GridFilter& group) { return group.Mentions(field); });
}

GridFilter ColumnFilter(const GridFilter& filter, const QString& field)
{
    GridFilter own = AsConjunction(filter);
    std::erase_if(own.conditions, [&](const FilterCondition& condition) { return !SameText(condition.field, field); });
    // A group that mixes this field with others is left out, since no part of it can be edited for
    // one column alone.
    std::erase_if(own.groups, [&](const GridFilter& group) { return !IsOnlyAbout(group, field); });
    // A sole group is returned without its wrapper, so its own "any" flag is at the top, where the
    // column dialog reads it. This undoes the grouping that WithColumnFilter applies to two
    // conditions.
    return own.conditions.empty() && own.groups.size() == 1 ? own.groups.front() : own;
}

GridFilter WithColumnFilter(GridFilter filter, const QString& field, const GridFilter& conditions)
{
    filter = AsConjunction(std::move(filter));
    // The column's old conditions and groups go first, so applying twice replaces them and does
    // not pile them up. Groups that also concern other fields stay.
    std::erase_if(filter.conditions,
                  [&](const FilterCondition& condition) { return SameText(condition.field, field); });
    std::erase_if(filter.groups, [&](const GridFilter& group) { return IsOnlyAbout(group, field); });
    // One plain condition joins the top level, where "any" makes no difference to it. Several go
    // in as a group that keeps their own "any" and "negated". An empty filter adds nothing, which
    // clears the column.
    if (conditions.conditions.size() == 1 && conditions.groups.empty() && !conditions.negated)
        filter.conditions.push_back(conditions.conditions.front());
    else if (!conditions.IsEmpty())
        filter.groups.push_back(conditions);
    return filter;
}

DataSet::Filter CompileFilter(const GridFilter& filter, const std::vector<GridColumn>& columns)
{
    std::vector<DataSet::Filter> tests;
    for (const FilterCondition& condition : filter.conditions) {
        if (const GridColumn* column = FindColumn(columns, condition.field)) {
            // The column's index also serves as the field's index in the record, so the record's
            // fields must be in the order of `columns`. The test holds its own copies and does not
            // need the filter or the columns later.
            tests.push_back([field = static_cast<int>(column - columns.data()),
                             test = MakeTest(*column, condition.op, condition.values)](const Record& record) {
                return test(record[field]);
            });
        }
    }
    for (const GridFilter& group : filter.groups) {
        // A group in which no condition could be compiled yields an empty function and is left
        // out, so it neither passes nor blocks a row.
        if (DataSet::Filter test = CompileFilter(group, columns))
            tests.push_back(std::move(test));
    }
    // With nothing to test the result is an empty function, even for a negated filter, which would
    // otherwise reject every row.
    if (tests.empty())
        return {};
    return [tests, any = filter.any, negated = filter.negated](const Record& record) {
        const auto holds = [&](const DataSet::Filter& test) { return test(record); };
        // Comparing with != flips the result when `negated` is set: if the tests hold and the
        // filter is negated, true != true gives false.
        return negated
               != (any ? std::any_of(tests.begin(), tests.end(), holds)
                       : std::all_of(tests.begin(), tests.end(), holds));
    };
}

QString DescribeFilter(const GridFilter& filter, const std::vector<GridColumn>& columns)
{
    QStringList terms;
    for (const FilterCondition& condition : filter.conditions) {
        if (const GridColumn* column = FindColumn(columns, condition.field))
            terms.append(DescribeCondition(condition, column->caption));
    }
    for (const GridFilter& group : filter.groups)
        terms.append(DescribeFilter(group, columns));
    // Groups with nothing to describe return an empty text, which would otherwise show up as "()".
    terms.removeAll(QString());
    if (terms.isEmpty())
        return {};
    // Brackets appear only around two or more terms: a and b give "(a) 并且 (b)", while a single
    // term stands as it is.
    const QString text =
        terms.size() == 1 ? terms.front() : u'(' + terms.join(filter.any ? ") 或者 (" : ") 并且 (") + u')';
    return filter.negated ? "非 (" + text + u')' : text;
}

QByteArray SaveFilter(const GridFilter& filter)
{
    return QJsonDocument(ToJson(filter)).toJson();
}

std::optional<GridFilter> LoadFilter(const QByteArray& bytes)
{
    // Unreadable bytes give a null document, whose object is empty, and FromJson answers that with
    // no filter.
    return FromJson(QJsonDocument::fromJson(bytes).object());
}
