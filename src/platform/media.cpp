#include "platform/media.h"

#include "platform/library.h"

#include <QFile>

#include <dlfcn.h>

namespace {

MediaModule* Load()
{
    const QString path = LoadedFolder() + MEDIA_MODULE_FILE;
    // Never unloaded: the engine cannot be, and a sound or a page can outlive the library that started it.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    auto* entryPoint = handle ? reinterpret_cast<decltype(GetMediaModule)*>(dlsym(handle, "GetMediaModule")) : nullptr;
    if (!entryPoint) {
        qWarning("Web pages and sounds are not available: %s", dlerror());
        return nullptr;
    }
    return entryPoint();
}

} // namespace

MediaModule* Media()
{
    static MediaModule* const module = Load();
    return module;
}
