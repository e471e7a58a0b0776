#include "platform/ini_file.h"

#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QFile>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <sys/stat.h>

namespace {

/// The parser hangs a comment on the name that follows it, so the file's last comment is given one.
constexpr char END_SECTION[] = "\x01";

QByteArray OneLine(QString text)
{
    return text.replace("\r\n", " ").replace(u'\r', u' ').replace(u'\n', u' ').toUtf8();
}

/// None when the file is missing, cannot be read, or passes the bound.
std::optional<QString> ReadIniText(const QString& path)
{
    QFile file(ResolvePath(path));
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(MOST_INI_BYTES + 1);
    if (file.error() != QFile::NoError)
        return std::nullopt;
    if (bytes.size() > MOST_INI_BYTES) {
        qWarning("%s", qUtf8Printable(QString("文件超过%1 KB,不予读取: %2").arg(MOST_INI_BYTES >> 10).arg(path)));
        return std::nullopt;
    }
    return bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.sliced(3)) : FromCodePage(bytes);
}

/// What tells one state of a file from another without reading it: a file saved anew is another file, and one written
/// over in place has another time of change. All zero for a missing file.
std::array<qint64, 7> StampOf(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(ResolvePath(path)).constData(), &status) != 0)
        return {};
    return {static_cast<qint64>(status.st_dev),          static_cast<qint64>(status.st_ino),
            static_cast<qint64>(status.st_size),         static_cast<qint64>(status.st_mtim.tv_sec),
            static_cast<qint64>(status.st_mtim.tv_nsec), static_cast<qint64>(status.st_ctim.tv_sec),
            static_cast<qint64>(status.st_ctim.tv_nsec)};
}

} // namespace

struct IniFile::Document : CSimpleIniA {
    explicit Document(const QString& text)
    {
        // Repeated keys are kept, and the first of them answers.
        SetMultiKey(true);
        SetSpaces(false);
        LoadData((text + "\n[" + END_SECTION + "]\n").toStdString());
    }

    QString Text() const
    {
        std::string bytes;
        Save(bytes);
        QStringList lines;
        for (const QString& line : SplitLines(QString::fromStdString(bytes))) {
            const bool repeatsGap = line.isEmpty() && (lines.isEmpty() || lines.last().isEmpty());
            if (!repeatsGap && line != QString("[%1]").arg(END_SECTION))
                lines += line;
        }
        return TrimRight(lines.join("\r\n")) + "\r\n";
    }
};

IniFile::IniFile(const QString& path)
    : path_(path)
{
    Refresh();
}

IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;
IniFile::~IniFile() = default;

void IniFile::Refresh()
{
    // Taken first, so that a change made while the file is read is seen by the next look.
    stamp_ = StampOf(path_);
    const auto source = ReadIniText(path_);
    if (document_ && source == source_)
        return;
    source_ = source;
    document_ = std::make_unique<Document>(source.value_or(QString()));
    for (const Change& change : changes_)
        change(*document_);
}

void IniFile::RefreshIfTouched()
{
    if (StampOf(path_) != stamp_)
        Refresh();
}

std::optional<QString> IniFile::Find(const QString& section, const QString& key) const
{
    const char* value = document_->GetValue(section.toUtf8(), key.toUtf8());
    return value ? std::optional(QString::fromUtf8(value)) : std::nullopt;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    return Find(section, key).value_or(fallback);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    return ParseInt(ReadString(section, key)).value_or(fallback);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    return ReadInteger(section, key, fallback) != 0;
}

bool IniFile::HasSection(const QString& section) const
{
    return document_->GetSection(section.toUtf8()) != nullptr;
}

QStringList IniFile::Sections() const
{
    Document::TNamesDepend names;
    document_->GetAllSections(names);
    names.sort(Document::Entry::LoadOrder());
    QStringList sections;
    for (const auto& name : names)
        sections += QString::fromUtf8(name.pItem);
    sections.removeAll(END_SECTION);
    return sections;
}

QList<IniEntry> IniFile::ReadSection(const QString& section) const
{
    std::multimap<int, IniEntry> ordered;
    if (const auto* keys = document_->GetSection(section.toUtf8())) {
        for (const auto& [key, value] : *keys)
            ordered.emplace(key.nOrder, IniEntry{QString::fromUtf8(key.pItem), QString::fromUtf8(value)});
    }
    QList<IniEntry> entries;
    for (const auto& [order, entry] : ordered)
        entries += entry;
    return entries;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    Apply([section = OneLine(section), key = OneLine(key), value = OneLine(value)](Document& document) {
        document.SetValue(section, key, value, nullptr, true);
    });
}

void IniFile::WriteInteger(const QString& section, const QString& key, std::int64_t value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteInteger(section, key, value);
}

void IniFile::EraseSection(const QString& section)
{
    Apply([section = section.toUtf8()](Document& document) { document.Delete(section, nullptr); });
}

bool IniFile::Save(QString* error, Durability durability)
{
    Refresh();
    if (!source_ && FileExists(path_)) {
        // Writing now would replace everything that could not be read.
        if (error)
            *error = "无法读取文件" + path_;
        return false;
    }
    if (!changes_.empty()) {
        const QByteArray bytes = ToCodePage(document_->Text());
        // A file past the bound would read as empty the next time, and every setting in it would be gone.
        if (bytes.size() > MOST_INI_BYTES) {
            if (error)
                *error = QString("文件将超过%1 KB,不予写入: %2").arg(MOST_INI_BYTES >> 10).arg(path_);
            return false;
        }
        if (!WriteFile(path_, bytes, error, durability))
            return false;
    }
    changes_.clear();
    document_.reset();
    Refresh();
    return true;
}

void IniFile::Apply(Change change)
{
    change(*document_);
    changes_.push_back(std::move(change));
}
