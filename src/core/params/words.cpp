#include "core/params/words.h"

#include "core/host/module_files.h"
#include "core/params/params.h"
#include "platform/files.h"

TWordReplaceClass LoadWordLists()
{
    TWordReplaceClass replacer;
    if (const QString languageFile = GetModulePath() + "Lang/WordList.ini"; FileExists(languageFile)) {
        replacer.AddWholeWords(languageFile);
        return replacer;
    }
    replacer.AddFolder(GetModulePath());
    if (const QString hostFolder = TParams::GetAppPath(); !hostFolder.isEmpty())
        replacer.AddFolder(hostFolder);
    return replacer;
}

TWordReplaceClass& GetWordReplacer()
{
    static TWordReplaceClass replacer = LoadWordLists();
    return replacer;
}

QString ReplaceWords(const QString& text)
{
    return GetWordReplacer().Replace(text);
}
