#pragma once

#include "platform/files.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct IniEntry {
    QString key;
    QString value;

    bool operator==(const IniEntry&) const = default;
};

/// The most that an INI file may hold. The largest that the program ships holds some kilobytes, so a larger one is no
/// settings file: it reads as one that cannot be read, empty, and is never written over. Nor does a save make one.
constexpr qint64 MOST_INI_BYTES = 1 << 20;

/// An INI file in code page 936. Names are matched without regard to case, and a missing file reads as empty.
///
/// Changes show in this object at once and reach the disk with `Save`, which keeps comments, order, and whatever
/// others have written meanwhile.
class IniFile {
public:
    explicit IniFile(const QString& path);
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    ~IniFile();

    const QString& Path() const { return path_; }

    /// Takes in what others have written; the file is parsed again only when it has changed.
    void Refresh();
    /// The same for a file that is looked at far more often than it changes: it is read again only when its size, its
    /// times or the file itself are not those that it had when it was last read.
    void RefreshIfTouched();

    std::optional<QString> Find(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int ReadInteger(const QString& section, const QString& key, int fallback = 0) const;
    /// An integer, of which 0 is false.
    bool ReadBool(const QString& section, const QString& key, bool fallback = false) const;

    bool HasSection(const QString& section) const;
    QStringList Sections() const;                              ///< In file order.
    QList<IniEntry> ReadSection(const QString& section) const; ///< In file order.

    /// A line break in a value becomes a blank.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, std::int64_t value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void EraseSection(const QString& section);

    [[nodiscard]] bool Save(QString* error = nullptr, Durability durability = Durability::Durable);

private:
    struct Document;
    using Change = std::function<void(Document&)>;

    void Apply(Change change);

    QString path_;
    std::array<qint64, 7> stamp_{}; ///< Of the file when it was last read.
    std::optional<QString> source_;
    std::unique_ptr<Document> document_;
    std::vector<Change> changes_;
};
