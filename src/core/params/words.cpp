#include "core/params/words.h"

#include "core/host/module_files.h"
#include "core/params/params.h"
#include "platform/files.h"

#include <atomic>
#include <optional>
#include <utility>

namespace {

std::optional<TWordReplaceClass> loaded;
/// The lists of the one thread that has lists of its own; read only on that thread. Not thread-local: the library
/// would leave them behind in every thread that had used it when it is unloaded.
struct ThreadLists {
    std::atomic<std::thread::id> thread;
    const TWordReplaceClass* lists = nullptr;
} own;

/// The thread that has lists of its own now: none, or this one, since another thread's would be changed under it.
std::thread::id ListsThread()
{
    const std::thread::id thread = own.thread;
    Q_ASSERT(thread == std::thread::id() || thread == std::this_thread::get_id());
    return thread;
}

QString LanguageFile(const WordListFolders& folders)
{
    return folders.module + "Lang/WordList.ini";
}

} // namespace

WordListFolders ModuleWordListFolders()
{
    return {GetModulePath(), TParams::GetAppPath()};
}

QStringList WordListFiles(const WordListFolders& folders)
{
    QStringList files{LanguageFile(folders), folders.module + "WordList.ini"};
    if (!folders.host.isEmpty())
        files += IncludeBackslash(folders.host) + "WordList.ini";
    return files;
}

TWordReplaceClass LoadWordLists(const WordListFolders& folders)
{
    TWordReplaceClass replacer;
    if (const QString languageFile = LanguageFile(folders); FileExists(languageFile)) {
        replacer.AddWholeWords(languageFile);
        return replacer;
    }
    replacer.AddFolder(folders.module);
    if (!folders.host.isEmpty())
        replacer.AddFolder(folders.host);
    return replacer;
}

TWordReplaceClass LoadWordLists()
{
    return LoadWordLists(ModuleWordListFolders());
}

TWordReplaceClass& GetWordReplacer()
{
    if (!loaded)
        loaded = LoadWordLists();
    return *loaded;
}

bool WordListsLoaded()
{
    return loaded.has_value();
}

void AdoptWordLists(TWordReplaceClass lists)
{
    if (!loaded)
        loaded = std::move(lists);
}

TThreadWordLists::TThreadWordLists(const TWordReplaceClass& lists)
    : outerThread_(ListsThread())
    , outerLists_(std::exchange(own.lists, &lists))
{
    own.thread = std::this_thread::get_id();
}

TThreadWordLists::~TThreadWordLists()
{
    own.thread = outerThread_;
    own.lists = outerLists_;
}

QString ReplaceWords(const QString& text)
{
    const bool ownLists = own.thread == std::this_thread::get_id();
    return (ownLists ? *own.lists : GetWordReplacer()).Replace(text);
}
