#include "core/params/words.h"

#include "core/host/module_files.h"
#include "core/params/params.h"
#include "platform/files.h"

#include <optional>
#include <utility>

namespace {

std::optional<TWordReplaceClass> loaded;
thread_local const TWordReplaceClass* threadLists = nullptr;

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
    : outer_(std::exchange(threadLists, &lists))
{
}

TThreadWordLists::~TThreadWordLists()
{
    threadLists = outer_;
}

QString ReplaceWords(const QString& text)
{
    return (threadLists ? *threadLists : GetWordReplacer()).Replace(text);
}
