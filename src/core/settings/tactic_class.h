#pragma once

#include "platform/currency.h"
#include "platform/ini_file.h"

#include <QStringList>

#include <functional>

/// The two "Config.ini": the shared defaults, and the user's values, which win.
struct ConfigFiles {
    IniFile common;
    IniFile user;
};

/// A section of the settings. It reads both files and writes the user's; a failed write raises an `Error`.
class TTacticClass {
public:
    explicit TTacticClass(ConfigFiles& files);
    virtual ~TTacticClass() = default;
    Q_DISABLE_COPY_MOVE(TTacticClass)

    /// Drops what was not saved, except the values that have no key.
    void Load();
    void Save();

    // Any section's keys. A value that is not of the type is passed over.
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int ReadInteger(const QString& section, const QString& key, int fallback = 0) const;
    bool ReadBool(const QString& section, const QString& key, bool fallback = false) const;
    Currency ReadFloat(const QString& section, const QString& key, Currency fallback = {}) const;

    // Each is on disk when it returns.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteFloat(const QString& section, const QString& key, Currency value);

    QList<IniEntry> ReadSectionPairs(const QString& section) const; ///< From the common file.
    QStringList ReadSectionValues(const QString& section) const;    ///< From the user's file.

    /// Replaces the section by the keys Values0, Values1, ...
    void WriteList(const QString& section, const QStringList& values);

protected:
    virtual void ReadKeys() = 0;
    virtual void WriteKeys() = 0;

    IniFile& UserFile() const { return files_.user; }
    void ReplaceSection(const QString& section, const QList<IniEntry>& entries);

private:
    /// Runs `write` and saves the file once, when the outermost call ends.
    void Commit(const std::function<void()>& write);

    ConfigFiles& files_;
    bool committing_ = false;
};
