/*
 * Prepares the working folder entirely in the constructor: the fixed folders first, then the
 * staged files, then links to the two libraries. Each step throws when it fails, so an object that
 * exists has passed them all.
 */
#include "sandbox/host/installation.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/media.h"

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
        // The path below the stage is kept: Common/a.txt there becomes Common/a.txt in this
        // folder.
        const QFileInfo target(folder_ + stage.relativeFilePath(source.filePath()));
        if (target.exists() && target.lastModified() >= source.lastModified())
            continue;

        // QFile::copy does not overwrite, so an outdated target has to go first.
        QFile::remove(target.filePath());
        if (!EnsureFolder(target.path()) || !QFile::copy(source.filePath(), target.filePath()))
            throw Error("无法写入文件" + target.filePath());
    }
}

void Installation::LinkLibrary(const QString& name) const
{
    // A library takes the folder of the name it was loaded by for its own, so a link serves as well as a copy.
    const QString folder = LibraryFolder(name);
    if (!EnsureFolder(folder))
        throw Error("无法创建目录" + folder);
    for (const QString& file : {name + ".so", QString(MEDIA_MODULE_FILE)}) {
        // A link cannot be made over an existing name, and an earlier run may have left one here.
        QFile::remove(folder + file);
        if (!QFile::link(QCoreApplication::applicationDirPath() + u'/' + file, folder + file))
            throw Error("无法写入文件" + folder + file);
    }
}
