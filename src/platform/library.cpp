#include "platform/library.h"

#include "platform/application.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QFileInfo>

#include <mutex>

#include <dlfcn.h>
#include <link.h>

namespace {

/// Read on any thread.
struct LibraryFiles {
    std::mutex lock;
    QString assumed; ///< Set by tests.
    /// Asked of the loader once: a thread of the library must not wait for the loader's lock, which an unloading holds
    /// while it waits for that thread.
    QString loaded;
} files;

/// Qt's own libraries register types and hooks that they never take back, so those that came in with a plug-in must
/// not leave with it.
void PinQtLibraries()
{
    QByteArrayList names;
    const auto collect = [](dl_phdr_info* info, std::size_t, void* list) {
        if (QByteArray(info->dlpi_name).contains("/libQt6"))
            static_cast<QByteArrayList*>(list)->append(info->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const QByteArray& name : names)
        dlopen(name.constData(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

QString LoadedFile()
{
    const std::scoped_lock held(files.lock);
    if (files.loaded.isEmpty()) {
        Dl_info info{};
        dladdr(reinterpret_cast<void*>(&LoadedFile), &info);
        files.loaded = QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
    }
    return files.loaded;
}

} // namespace

QString LibraryFile()
{
    {
        const std::scoped_lock held(files.lock);
        if (!files.assumed.isEmpty())
            return files.assumed;
    }
    return LoadedFile();
}

QString LoadedFolder()
{
    return IncludeBackslash(QFileInfo(LoadedFile()).absolutePath());
}

QString LibraryFolder()
{
    return IncludeBackslash(QFileInfo(LibraryFile()).absolutePath());
}

void SetLibraryFile(const QString& path)
{
    const std::scoped_lock held(files.lock);
    files.assumed = path;
}

void* FindSystemFunction(const char* file, const char* name)
{
    // Never unloaded, as a library that registers handlers for the end of the process must not be.
    void* handle = dlopen(file, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    return handle ? dlsym(handle, name) : nullptr;
}

SharedLibrary::SharedLibrary(const QString& path)
    : handle_(dlopen(QFile::encodeName(ResolvePath(path)).constData(), RTLD_LAZY | RTLD_LOCAL))
{
    if (!handle_)
        throw Error(QFile::decodeName(dlerror()));
}

SharedLibrary::~SharedLibrary()
{
    RunDeferredDeletions();
    PinQtLibraries();
    dlclose(handle_);
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    return dlsym(handle_, name);
}
