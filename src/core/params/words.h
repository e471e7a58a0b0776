#pragma once

#include "platform/word_replacer.h"

#include <QStringList>

#include <thread>

/// Where the word lists are read from.
struct WordListFolders {
    QString module; ///< The library's, with a final separator.
    QString host;   ///< The host's, blank when it has none.

    bool operator==(const WordListFolders&) const = default;
};

/// Of the library and of the host, which is asked for its folder.
WordListFolders ModuleWordListFolders();

/// Every file that `LoadWordLists` may read from those folders, whether it is there or not.
QStringList WordListFiles(const WordListFolders& folders);

/// The lists of "Lang\WordList.ini" in the library's folder, or else of "WordList.ini" there and in the host's.
TWordReplaceClass LoadWordLists(const WordListFolders& folders);
TWordReplaceClass LoadWordLists();

/// Loaded on first use.
TWordReplaceClass& GetWordReplacer();
bool WordListsLoaded();

/// Makes lists read from the files as they are now the loaded ones, unless lists are loaded already.
void AdoptWordLists(TWordReplaceClass lists);

/// While one lives, `ReplaceWords` uses those lists on this thread: for a thread other than the interface's, which
/// must not load them for the module, nor read them while the interface's thread may change them. One thread at a
/// time may have one.
class TThreadWordLists {
public:
    explicit TThreadWordLists(const TWordReplaceClass& lists);
    ~TThreadWordLists();
    Q_DISABLE_COPY_MOVE(TThreadWordLists)

private:
    std::thread::id outerThread_;
    const TWordReplaceClass* outerLists_;
};

QString ReplaceWords(const QString& text);
