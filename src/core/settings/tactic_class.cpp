#include "core/settings/tactic_class.h"

#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QScopedValueRollback>

TTacticClass::TTacticClass(ConfigFiles& files)
    : files_(files)
{
}

void TTacticClass::Load()
{
    files_.common.Refresh();
    files_.user.Refresh();
    ReadKeys();
}

void TTacticClass::Save()
{
    Commit([this] { WriteKeys(); });
}

QString TTacticClass::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    return files_.user.ReadString(section, key, files_.common.ReadString(section, key, fallback));
}

int TTacticClass::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    return files_.user.ReadInteger(section, key, files_.common.ReadInteger(section, key, fallback));
}

bool TTacticClass::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    return ReadInteger(section, key, fallback) != 0;
}

Currency TTacticClass::ReadFloat(const QString& section, const QString& key, Currency fallback) const
{
    const auto read = [&](const IniFile& file) { return Currency::Parse(file.ReadString(section, key)); };
    return read(files_.user).value_or(read(files_.common).value_or(fallback));
}

void TTacticClass::WriteString(const QString& section, const QString& key, const QString& value)
{
    Commit([&] { files_.user.WriteString(section, key, value); });
}

void TTacticClass::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TTacticClass::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteInteger(section, key, value);
}

void TTacticClass::WriteFloat(const QString& section, const QString& key, Currency value)
{
    WriteString(section, key, value.ToString());
}

QList<IniEntry> TTacticClass::ReadSectionPairs(const QString& section) const
{
    return files_.common.ReadSection(section);
}

QStringList TTacticClass::ReadSectionValues(const QString& section) const
{
    QStringList values;
    for (const IniEntry& entry : files_.user.ReadSection(section))
        values << Trim(entry.value);
    return values;
}

void TTacticClass::WriteList(const QString& section, const QStringList& values)
{
    QList<IniEntry> entries;
    for (const QString& value : values)
        entries.append({Format("Values%d", entries.size()), value});
    ReplaceSection(section, entries);
}

void TTacticClass::ReplaceSection(const QString& section, const QList<IniEntry>& entries)
{
    Commit([&] {
        files_.user.EraseSection(section);
        for (const IniEntry& entry : entries)
            WriteString(section, entry.key, entry.value);
    });
}

void TTacticClass::Commit(const std::function<void()>& write)
{
    if (committing_)
        return write();
    const QScopedValueRollback committing(committing_, true);
    write();
    if (QString error; !files_.user.Save(&error)) {
        // Otherwise the next `Load` would show values that are not on disk.
        files_.user = IniFile(files_.user.Path());
        throw Error(error);
    }
}
