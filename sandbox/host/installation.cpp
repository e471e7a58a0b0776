#include "sandbox/host/installation.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>

Installation::Installation(const QString& folder)
    : folder_(IncludeBackslash(QDir(folder).absolutePath()))
{
    for (const QString& path : {CommonFolder(), UserFolder(), ResourceFolder()}) {
        if (!EnsureFolder(path))
            throw Error("无法创建目录" + path);
    }
    CopyStagedFiles();
    LinkLibrary("Quillon");
    LinkLibrary("Fundrail");
}

void Installation::CopyStagedFiles() const
{
    const QDir stage(QCoreApplication::applicationDirPath() + "/../stage");
    for (QDirIterator files(stage.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo source = files.nextFileInfo();
        const QFileInfo target(folder_ + stage.relativeFilePath(source.filePath()));
        if (target.exists() && target.lastModified() >= source.lastModified())
            continue;

        QFile::remove(target.filePath());
        if (!EnsureFolder(target.path()) || !QFile::copy(source.filePath(), target.filePath()))
            throw Error("无法写入文件" + target.filePath());
    }
}

void Installation::LinkLibrary(const QString& name) const
{
    // A library takes the folder of the name it was loaded by for its own, so a link serves as well as a copy.
    QFile::remove(LibraryFile(name));
    const QString built = QCoreApplication::applicationDirPath() + u'/' + name + ".so";
    if (!EnsureFolder(LibraryFolder(name)) || !QFile::link(built, LibraryFile(name)))
        throw Error("无法写入文件" + LibraryFile(name));
}
