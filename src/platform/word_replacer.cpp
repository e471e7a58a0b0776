/*
 * Gathers replacement pairs from INI files in load order, then rewrites a text by whole match or,
 * failing that, piece by piece.
 */
#include "platform/word_replacer.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

void TWordReplaceClass::AddWholeWords(const QString& path)
{
    wholeWords_ += IniFile(path).ReadSection("WordList");
}

void TWordReplaceClass::AddFolder(const QString& folder)
{
    const IniFile file(IncludeBackslash(folder) + "WordList.ini");
    wholeWords_ += file.ReadSection("WordList");
    pieces_ += file.ReadSection("VagueList");
}

QString TWordReplaceClass::Replace(const QString& text) const
{
    if (IsBlank(text))
        return text;

    const auto whole = std::ranges::find_if(wholeWords_, [&](const IniEntry& e) { return SameText(e.key, text); });
    // Only the first match counts: if its value is blank, the pieces apply, even when a later
    // duplicate has one.
    if (whole != wholeWords_.end() && !IsBlank(whole->value))
        return whole->value;

    QString result = text;
    // Order matters, as each piece sees the previous result: A=B then B=C turns "A" into "C".
    for (const IniEntry& piece : pieces_)
        result = ReplaceText(result, piece.key, piece.value);
    return result;
}
