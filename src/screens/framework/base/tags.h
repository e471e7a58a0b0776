#pragma once

#include <QObject>
#include <QVariant>

/// The theme leaves such a control alone, with everything inside it.
inline constexpr int TAG_NO_THEME = 77;
/// Keeps a form's title, frame or work panel out of the skin's form colours.
inline constexpr int TAG_OWN_COLORS = 99;
inline constexpr int TAG_DICTIONARY_ITEM = 100;

inline int TagOf(const QObject* object)
{
    return object->property("Tag").toInt();
}

inline void SetTag(QObject* object, int tag)
{
    object->setProperty("Tag", tag);
}
