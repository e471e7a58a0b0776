#include "platform/files.h"

#include "platform/code_page.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString ResolveForWriting(const QString& path)
{
    QString resolved = ResolvePath(path);
    QDir().mkpath(QFileInfo(resolved).absolutePath());
    return resolved;
}

/// Writes a copy beside the file and renames it over the file, as `QSaveFile` does without waiting for the disk.
bool ReplaceFile(const QString& target, const QByteArray& bytes, QString* error)
{
    QTemporaryFile copy(target + ".XXXXXX");
    const bool written =
        copy.open() && copy.write(bytes) == bytes.size() && copy.flush()
        && copy.setPermissions(QFileInfo::exists(target) ? QFileInfo(target).permissions()
                                                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                               | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!written) {
        if (error)
            *error = copy.errorString();
        return false;
    }
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    copy.setAutoRemove(false);
    return true;
}

/// Whether `QDir::AllEntries` lists a folder's entry: a file, a folder, or a link that leads somewhere.
bool IsListed(const QByteArray& path, unsigned char type)
{
    struct stat status {};
    if (type == DT_UNKNOWN) {
        if (::lstat(path.constData(), &status) != 0)
            return false;
        type = S_ISREG(status.st_mode)   ? DT_REG
               : S_ISDIR(status.st_mode) ? DT_DIR
               : S_ISLNK(status.st_mode) ? DT_LNK
                                         : 0;
    }
    return type == DT_REG || type == DT_DIR || (type == DT_LNK && ::stat(path.constData(), &status) == 0);
}

} // namespace

QString ResolvePath(const QString& path)
{
    QString plain = QString(path).replace(u'\\', u'/');
    if (plain.isEmpty() || QFileInfo::exists(plain))
        return plain;

    const qsizetype slash = plain.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : ResolvePath(plain.left(slash)) + u'/';
    const QString name = plain.mid(slash + 1);
    // The folder resolved as given, so the name alone was missing.
    if (name.isEmpty() || (folder + name != plain && QFileInfo::exists(folder + name)))
        return folder + name;
    // Unsorted, which is cheaper; of names that differ in case alone, the first in order, as a sorted list gave.
    // The folder is read directly: most names that come here are missing, and Qt would describe every entry.
    QString found;
    const QByteArray encodedFolder = QFile::encodeName(folder.isEmpty() ? QStringLiteral("./") : folder);
    DIR* entries = ::opendir(encodedFolder.constData());
    if (!entries)
        return folder + name;
    while (const dirent* entry = ::readdir(entries)) {
        // Qt lists no name that is not valid UTF-8: decoded, it could take the place of a real file's name.
        const QByteArrayView encodedName(entry->d_name);
        if (!encodedName.isValidUtf8() || encodedName == "." || encodedName == "..")
            continue;
        const QString entryName = QFile::decodeName(entry->d_name);
        if (SameText(entryName, name) && (found.isNull() || entryName < found)
            && IsListed(encodedFolder + entry->d_name, entry->d_type))
            found = entryName;
    }
    ::closedir(entries);
    return folder + (found.isNull() ? name : found);
}

QString IncludeBackslash(const QString& path)
{
    const QString trimmed = Trim(path);
    return trimmed.isEmpty() || trimmed.endsWith(u'/') || trimmed.endsWith(u'\\') ? trimmed : trimmed + u'/';
}

bool FileExists(const QString& path)
{
    return QFileInfo(ResolvePath(path)).isFile();
}

bool EnsureFolder(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(ResolvePath(path));
}

std::optional<QByteArray> ReadFile(const QString& path)
{
    QFile file(ResolvePath(path));
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<QString> ReadTextFile(const QString& path)
{
    const auto bytes = ReadFile(path);
    if (!bytes)
        return std::nullopt;
    return bytes->startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes->sliced(3)) : FromCodePage(*bytes);
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error, Durability durability)
{
    // A rewrite costs a write, and a durable one waits for the disk.
    if (QFileInfo(ResolvePath(path)).size() == bytes.size() && ReadFile(path) == bytes)
        return true;
    const QString target = ResolveForWriting(path);
    if (durability == Durability::Replaced)
        return ReplaceFile(target, bytes, error);
    QSaveFile file(target);
    // Unbuffered, since `commit` overlooks a failure to write what is still in the buffer.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool WriteTextFile(const QString& path, const QString& text, QString* error, Durability durability)
{
    return WriteFile(path, ToCodePage(text), error, durability);
}

bool AppendToFile(const QString& path, const QByteArray& bytes)
{
    QFile file(ResolveForWriting(path));
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}
