#pragma once

// Texts of items between separators. To read several items of one text, parse it into a `FieldList` once.

#include "core/text/field_list.h"

struct TextPair {
    QString left;
    QString right;
};

/// The trimmed texts around the first separator; without one, the whole text is on the left.
TextPair SplitAtText(const QString& text, QChar separator);
TextPair SplitNameValue(const QString& text);

/// A final separator adds no empty piece.
QStringList SplitByChar(const QString& text, QChar separator);

/// The position of the first item that is `text` without regard to case, or -1.
qsizetype IndexOfItem(const QStringList& items, const QString& text);

/// Every piece followed by `suffix`; nothing for a blank text.
QString ReplaceSeparator(const QString& text, QChar separator, const QString& suffix);

// The trimmed value of the first NAME=value item of that name; empty or 0 when there is none.
QString GetDelimitedValue(const QString& name, const QString& list, QChar separator = FIELD_SEPARATOR);
int GetDelimitedInt(const QString& name, const QString& list, QChar separator = FIELD_SEPARATOR);
Currency GetDelimitedCurr(const QString& name, const QString& list, QChar separator = FIELD_SEPARATOR);

/// The list with the item appended or replaced. An empty value removes an item that is there.
QString SetDelimitedValue(const QString& list, const QString& name, const QString& value);

// Without regard to case. Blanks separate items too, except inside double quotes.
bool IsInDelimitedList(const QString& text, const QString& list, QChar separator);
bool IsInCommaText(const QString& text, const QString& list);
bool IsNameInCommaText(const QString& name, const QString& list); ///< Among NAME=value items.
