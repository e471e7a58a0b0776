#pragma once

#include <QString>

/// A module folder and the folders inside it, each with a final separator.
struct TPathsBase {
    /// Creates those that are missing.
    explicit TPathsBase(const QString& root);

    QString Root;
    QString Bak;
    QString Resource;
    QString Report;
    QString Lang;
    QString Data;
    QString Logs;
    QString Temp;
};

/// The module's folders under the host's common folder and under its user folder, and the files in them.
class TPathFiles {
public:
    /// Without a module name, or in place of a blank folder, the trees lie beside the library.
    TPathFiles(const QString& commonFolder, const QString& userFolder, const QString& moduleName);

    /// What `GetDictFile()` of such paths names, without making their folders.
    static QString FindDictFile(const QString& commonFolder, const QString& userFolder, const QString& moduleName);
    /// What `GetCommonDictFile()` of such paths names, without making their folders.
    static QString FindCommonDictFile(const QString& commonFolder, const QString& moduleName);

    QString GetModuleFile(const QString& extension) const { return ModuleName + extension; }

    // The user's file when it exists, else the common one. A blank name means the module's.
    QString GetDictFile(const QString& name = {}) const;
    /// The module's dictionary in the common folder, which gives what the user's copy lacks.
    QString GetCommonDictFile() const { return Common.Root + GetModuleFile(".dat"); }
    QString GetIniFile(const QString& name = {}) const;
    QString GetDailyLogFile() const;

    /// Always in the user's "Data" folder.
    QString GetDataFile(const QString& name = {}) const;

    const QString ModuleName;
    const TPathsBase Common;
    const TPathsBase User;
};
