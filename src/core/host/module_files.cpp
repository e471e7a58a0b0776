#include "core/host/module_files.h"

#include "platform/files.h"
#include "platform/library.h"
#include "platform/text.h"

#include <QDir>

QString GetModulePath()
{
    return LibraryFolder();
}

QString GetModuleDatFile()
{
    return LibraryFolder() + QFileInfo(LibraryFile()).completeBaseName() + ".Dat";
}

void ShellDeleteFiles(const QString& folder, const QString& extension)
{
    // A blank folder would mean the current one.
    if (IsBlank(folder))
        return;
    QDir directory(ResolvePath(folder));
    for (const QString& name : directory.entryList({"*." + extension}, QDir::Files))
        directory.remove(name);
}
