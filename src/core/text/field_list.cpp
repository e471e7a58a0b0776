#include "core/text/field_list.h"

#include "core/text/delimited_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace {

bool HoldsSeparator(const QString& text)
{
    return text.contains(FIELD_SEPARATOR) || text.contains(RECORD_SEPARATOR);
}

} // namespace

QString FieldItem::ToText() const
{
    return name.isEmpty() ? value : name + u'=' + value;
}

FieldList::FieldList(std::initializer_list<FieldItem> items)
{
    for (const FieldItem& item : items)
        Add(item.name, item.value);
}

FieldList FieldList::FromRecord(const QStringList& names, QString record)
{
    FieldList list;
    list.names_ = names;
    list.values_ = std::move(record);
    list.ends_.reserve(names.size());
    for (int start = 0; start < list.values_.size() || std::ssize(list.ends_) < names.size();) {
        int end = static_cast<int>(list.values_.indexOf(FIELD_SEPARATOR, start));
        if (end < 0) {
            end = static_cast<int>(list.values_.size());
            list.values_ += FIELD_SEPARATOR;
        }
        list.ends_.push_back(end);
        start = end + 1;
    }
    if (std::ssize(list.ends_) > names.size())
        list.names_.resize(std::ssize(list.ends_));
    return list;
}

FieldList FieldList::Parse(const QString& text, QChar separator)
{
    FieldList list;
    for (const QString& item : SplitByChar(text, separator)) {
        if (const qsizetype equals = item.indexOf(u'='); equals >= 0)
            list.Add(Trim(item.left(equals)), item.mid(equals + 1));
        else if (!item.isEmpty())
            list.Add({}, item);
    }
    return list;
}

FieldList& FieldList::Add(const QString& name, const FieldValue& value)
{
    names_ << name;
    values_ += value.text;
    ends_.push_back(static_cast<int>(values_.size()));
    values_ += FIELD_SEPARATOR;
    return *this;
}

FieldList& FieldList::Add(const FieldList& others)
{
    for (const FieldItem& item : others)
        Add(item.name, item.value);
    return *this;
}

FieldList& FieldList::Set(const QString& name, const FieldValue& value)
{
    const int index = IndexOf(name);
    if (index < 0)
        return Add(name, value);
    const qsizetype length = ValueAt(index).size();
    values_.replace(ends_[index] - length, length, value.text);
    for (int i = index; i < Count(); ++i)
        ends_[i] += static_cast<int>(value.text.size() - length);
    return *this;
}

void FieldList::Remove(const QString& name)
{
    FieldList kept;
    for (const FieldItem& item : *this) {
        if (!SameText(item.name, name))
            kept.Add(item.name, item.value);
    }
    *this = std::move(kept);
}

int FieldList::IndexOf(const QString& name) const
{
    return name.isEmpty() ? -1 : static_cast<int>(IndexOfItem(names_, name));
}

QStringView FieldList::ValueAt(int index) const
{
    const int start = index == 0 ? 0 : ends_[index - 1] + 1;
    return QStringView(values_).sliced(start, ends_[index] - start);
}

QStringView FieldList::TrimmedValue(const QString& name) const
{
    const int index = IndexOf(name);
    return index < 0 ? QStringView() : TrimView(ValueAt(index));
}

FieldItem FieldList::At(int index) const
{
    return {names_[index], ValueAt(index).toString()};
}

QString FieldList::Text(const QString& name) const
{
    return TrimmedValue(name).toString();
}

int FieldList::Int(const QString& name) const
{
    return ParseInt(TrimmedValue(name)).value_or(0);
}

std::int64_t FieldList::Int64(const QString& name) const
{
    return ParseInt64(TrimmedValue(name)).value_or(0);
}

Currency FieldList::Curr(const QString& name) const
{
    return Currency::Parse(TrimmedValue(name)).value_or(0);
}

double FieldList::Float(const QString& name) const
{
    return ParseFloat(TrimmedValue(name)).value_or(0);
}

QStringList FieldList::ToLines() const
{
    QStringList lines;
    for (const FieldItem& item : *this)
        lines << item.ToText();
    return lines;
}

QString FieldList::ToText() const
{
    QString text;
    for (const FieldItem& item : *this)
        text.append(item.ToText()).append(FIELD_SEPARATOR);
    return text;
}

QString FieldList::ToRequestText() const
{
    CheckSeparators();
    return ToText();
}

void FieldList::CheckSeparators() const
{
    // The text names the field and never its value, which may be a password.
    for (const FieldItem& item : *this) {
        if (HoldsSeparator(item.name) || HoldsSeparator(item.value))
            throw Error(Format("指令发送失败,原因:[%s]含有非法字符!", item.name));
    }
}
