#pragma once

#include "platform/data_set.h"

#include <map>

namespace exchange {

/// The reference tables that the exchange ships to its clients as files.
class Resources {
public:
    void Add(const QString& name, DataSet table);

    /// Sets a row (CFGID, CFGCODE) of a configuration table, which is created when it is new.
    void Configure(const QString& name, int id, const QString& code);

    /// Writes a file for each table, and "FileList.ini". Raises an `Error` when it cannot.
    void Write(const QString& folder) const;

private:
    std::map<QString, DataSet> tables_;
};

} // namespace exchange
