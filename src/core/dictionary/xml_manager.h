#pragma once

#include "core/dictionary/xml_base.h"
#include "platform/ini_file.h"
#include "platform/text.h"

#include <QHash>

#include <deque>
#include <vector>

/// What the entries of all the dictionary's sections have in common.
struct TEntryHead {
    QString Code;
    QString Desc;
    bool AllowEdit = false;
    pugi::xml_node Node;
};

template <typename Item>
struct TEntryInfo : TEntryHead {
    std::vector<Item> Items;
};

/// The dictionary's file with the overrides of "Lang\Dicts.ini".
class TDictionaryFile : public TXMLBase {
public:
    explicit TDictionaryFile(const QString& fileName);

    /// The language file's text, unless that or one of the arguments is blank.
    QString ReadOverride(const QString& section, const QString& key, const QString& text) const;

protected:
    /// The entries of a section, which is added when it is missing.
    std::vector<TEntryHead> ReadHeads(const char* section);

    static std::vector<pugi::xml_node> Elements(pugi::xml_node parent);
    static QString TextAttribute(pugi::xml_node node, const char* name, int bytes);
    static QString UpperAttribute(pugi::xml_node node, const char* name, int bytes);
    static bool FlagAttribute(pugi::xml_node node, const char* name);

private:
    IniFile overrides_;
};

/// Adds to the dictionary at `root` what that of `fallback` has and it lacks: whole entries, by their code, of every
/// section, and in "Dict" and "String" the items of an entry, by theirs. A user's copy of the dictionary, which a
/// saved grid layout writes whole, so keeps the texts that a later version added.
void TakeMissingKeys(pugi::xml_node root, pugi::xml_node fallback);

/// A section of the dictionary, read into entries. Codes are matched without regard to case, and the first one wins.
template <typename Item>
class TXMLManager : public TDictionaryFile {
public:
    using Entry = TEntryInfo<Item>;
    using TDictionaryFile::TDictionaryFile;

    const std::deque<Entry>& Entries() const { return entries_; }
    const Entry* FindEntry(const QString& code) const { return index_.value(UpperCase(code)); }
    bool HasEntry(const QString& code) const { return FindEntry(code) != nullptr; }

protected:
    /// Appends the section's entries; `readEntry` gives each one its items.
    template <typename ReadEntry>
    void LoadEntries(const char* section, ReadEntry readEntry)
    {
        for (const TEntryHead& head : ReadHeads(section)) {
            Entry& entry = entries_.emplace_back(Entry{head, {}});
            readEntry(entry);
            if (!IsBlank(entry.Code) && !HasEntry(entry.Code))
                index_.insert(UpperCase(entry.Code), &entry);
        }
    }

    std::deque<Entry>& MutableEntries() { return entries_; }
    Entry* MutableEntry(const QString& code) { return const_cast<Entry*>(FindEntry(code)); }

private:
    std::deque<Entry> entries_;
    QHash<QString, const Entry*> index_;
};
