#include "core/text/field_list.h"

#include "core/text/delimited_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>

namespace {

auto IsNamed(const QString& name)
{
    return [&name](const FieldItem& item) { return !name.isEmpty() && SameText(item.name, name); };
}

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
    : items_(items)
{
}

FieldList::FieldList(std::vector<FieldItem> items)
    : items_(std::move(items))
{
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

FieldList& FieldList::Add(const QString& name, FieldValue value)
{
    items_.emplace_back(name, std::move(value));
    return *this;
}

FieldList& FieldList::Add(const FieldList& others)
{
    items_.insert(items_.end(), others.begin(), others.end());
    return *this;
}

FieldList& FieldList::Set(const QString& name, FieldValue value)
{
    const auto item = std::find_if(items_.begin(), items_.end(), IsNamed(name));
    if (item == items_.end())
        return Add(name, std::move(value));
    item->value = std::move(value.text);
    return *this;
}

void FieldList::Remove(const QString& name)
{
    std::erase_if(items_, IsNamed(name));
}

const QString* FieldList::Find(const QString& name) const
{
    const auto item = std::find_if(begin(), end(), IsNamed(name));
    return item == end() ? nullptr : &item->value;
}

QString FieldList::Text(const QString& name) const
{
    const QString* value = Find(name);
    return value ? Trim(*value) : QString();
}

int FieldList::Int(const QString& name) const
{
    return ParseInt(Text(name)).value_or(0);
}

std::int64_t FieldList::Int64(const QString& name) const
{
    return ParseInt64(Text(name)).value_or(0);
}

Currency FieldList::Curr(const QString& name) const
{
    return Currency::Parse(Text(name)).value_or(0);
}

double FieldList::Float(const QString& name) const
{
    return ParseFloat(Text(name)).value_or(0);
}

QStringList FieldList::ToLines() const
{
    QStringList lines;
    for (const FieldItem& item : items_)
        lines << item.ToText();
    return lines;
}

QString FieldList::ToText() const
{
    QString text;
    for (const FieldItem& item : items_)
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
    for (const FieldItem& item : items_) {
        if (HoldsSeparator(item.name) || HoldsSeparator(item.value))
            throw Error(Format("指令发送失败,原因:[%s]含有非法字符!", item.name));
    }
}
