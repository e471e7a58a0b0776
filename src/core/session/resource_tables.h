#pragma once

#include "platform/data_set.h"

#include <map>

/// One of the reference tables that the exchange ships.
class TMemDataSetEx : public DataSet {
public:
    /// Takes the name, fields and records of a block. A damaged block raises an `Error` and changes nothing.
    void LoadFromText(const QByteArray& block);

    QString TableName;
};

/// The tables of the host's resource folder, by name.
class TDataResourceManager {
public:
    /// Loads the ".Dat" files that the folder's "FileList.ini" lists.
    void LoadFileList(const QString& folder);

    /// Stops at the first damaged block, which only the debug output hears of.
    void LoadDatFile(const QString& fileName);

    /// None for a table that is not loaded. Loading it again keeps the address and replaces the contents.
    TMemDataSetEx* FindDataSet(const QString& name);

    void Clear() { tables_.clear(); }

private:
    std::map<QString, TMemDataSetEx> tables_;
};
