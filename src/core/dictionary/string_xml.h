#pragma once

#include "core/dictionary/xml_manager.h"

#include <QStringList>

struct TDictItem {
    QString Code;
    QString Desc;

    bool operator==(const TDictItem&) const = default;
};

using TDictInfo = TEntryInfo<TDictItem>;

/// The code tables of the section "Dict". Their lists are trimmed, in order, and empty for an unknown table.
class TDictXML : public TXMLManager<TDictItem> {
public:
    explicit TDictXML(const QString& fileName);

    std::vector<TDictItem> GetCodes(const QString& entry) const;
    QStringList GetDescs(const QString& entry) const;
    QStringList GetNameValues(const QString& entry) const; ///< As code=desc.

protected:
    void LoadTables(const char* section);
};

/// The tables of "Dict" followed by those of "String". Of two items with one code, the later is read.
class TStringXML : public TDictXML {
public:
    explicit TStringXML(const QString& fileName);

    QString ReadString(const QString& entry, const QString& item, const QString& fallback = {}) const;
    int ReadInteger(const QString& entry, const QString& item, int fallback = 0) const;
    bool ReadBool(const QString& entry, const QString& item, bool fallback = false) const;

private:
    QHash<const TDictInfo*, QHash<QString, QString>> descs_;
};
