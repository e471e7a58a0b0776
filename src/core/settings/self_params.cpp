#include "core/settings/self_params.h"

#include "core/dictionary/xml_manager.h"
#include "core/host/host_link.h"
#include "core/host/module_files.h"
#include "core/params/words.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <optional>
#include <thread>
#include <utility>

namespace {

constexpr char CONFIG_FILE[] = "Config.ini";

std::unique_ptr<TSelfParams> root;
bool tookPrefetched = false;

TPathFiles HostPaths()
{
    if (!HostApp)
        throw Error("模块尚未初始化!");
    return {HostApp->GetCommonFolder(), HostApp->GetUserFolder(), MODULE_NAME};
}

/// The dictionary that `HostPaths` names, without making the module's folders: the host may give the user's folder
/// only at the login.
QString HostDictFile()
{
    if (!HostApp)
        throw Error("模块尚未初始化!");
    return TPathFiles::FindDictFile(HostApp->GetCommonFolder(), HostApp->GetUserFolder(), MODULE_NAME);
}

QString HostCommonDictFile()
{
    if (!HostApp)
        throw Error("模块尚未初始化!");
    return TPathFiles::FindCommonDictFile(HostApp->GetCommonFolder(), MODULE_NAME);
}

/// What the dictionary's parts and the word lists are read from, found on the interface's thread: the host is asked,
/// and the loader, which another thread must not wait for.
struct Sources {
    QString dictionary;
    QString common;
    QString overrides = GetModulePath() + "Lang/Dicts.ini";
    QString strings = GetModuleDatFile();
    WordListFolders words = ModuleWordListFolders();

    QStringList Files() const { return QStringList{dictionary, common, overrides, strings} + WordListFiles(words); }
    bool operator==(const Sources&) const = default;
};

using Contents = std::vector<std::optional<QByteArray>>;

Contents ReadAll(const QStringList& files)
{
    Contents contents;
    contents.reserve(files.size());
    for (const QString& file : files)
        contents.push_back(ReadFile(file));
    return contents;
}

/// The dictionary and the word lists read on another thread, and what their files held.
struct Prefetched {
    Sources sources;
    Contents contents;
    TWordReplaceClass words;
    std::unique_ptr<TDictionaries> dictionaries;
};

/// Any fault is left for the interface's thread, which reads the files again and reports it.
Prefetched Prefetch(Sources sources)
{
    Prefetched read{.sources = std::move(sources)};
    read.contents = ReadAll(read.sources.Files());
    try {
        const TQuietFileFaults quiet;
        read.words = LoadWordLists(read.sources.words);
        const TThreadWordLists words(read.words);
        auto dictionaries = std::make_unique<TDictionaries>(read.sources.dictionary, read.sources.common);
        // Kept only if no file changed while it was read.
        if (ReadAll(read.sources.Files()) == read.contents)
            read.dictionaries = std::move(dictionaries);
    } catch (...) {
        read.dictionaries.reset();
    }
    return read;
}

class ReadAhead;

/// Waits for the reading in the deferred deletions.
class ReadAheadGuard : public QObject {
public:
    explicit ReadAheadGuard(ReadAhead& reader)
        : reader_(reader)
    {
    }
    ~ReadAheadGuard() override;

private:
    ReadAhead& reader_;
};

/// The reading on a thread of its own, which is joined before its result is taken, in the host's deferred deletions,
/// and at the latest as the library is unloaded. It is made after every object of the library that the thread uses,
/// and so goes before them.
class ReadAhead {
public:
    ~ReadAhead()
    {
        Wait();
        // Unless the host ran the deferred deletions before it unloaded the library, an event would still name an
        // object whose code is gone.
        if (guard_ && guard_->thread() == QThread::currentThread())
            delete guard_.get();
    }

    bool Started() const { return thread_.joinable() || read_.has_value(); }

    void Start(Sources sources)
    {
        thread_ = std::thread([this, sources = std::move(sources)]() mutable { read_ = Prefetch(std::move(sources)); });
        guard_ = new ReadAheadGuard(*this);
        guard_->deleteLater();
    }

    void Wait()
    {
        if (thread_.joinable())
            thread_.join();
    }

    std::optional<Prefetched> Take()
    {
        Wait();
        return std::exchange(read_, std::nullopt);
    }

private:
    std::thread thread_;
    std::optional<Prefetched> read_;
    QPointer<ReadAheadGuard> guard_;
};

ReadAheadGuard::~ReadAheadGuard()
{
    reader_.Wait();
}

ReadAhead& Reader()
{
    static ReadAhead reader;
    return reader;
}

/// The dictionary read ahead, if it was read from the files as they are now, with the word lists that are in use.
std::unique_ptr<TDictionaries> TakePrefetched(const TPathFiles& paths)
{
    std::optional<Prefetched> read = Reader().Take();
    if (!read || !read->dictionaries
        || read->sources != Sources{.dictionary = paths.GetDictFile(), .common = paths.GetCommonDictFile()}
        || ReadAll(read->sources.Files()) != read->contents)
        return nullptr;
    if (WordListsLoaded() && GetWordReplacer() != read->words)
        return nullptr;
    AdoptWordLists(std::move(read->words));
    // Made again as the dictionary is wanted, as when it is read then.
    TGridXML::MakeFolder();
    return std::move(read->dictionaries);
}

} // namespace

namespace {

/// The dictionary of `fileName`, completed from `fallbackFile`, and open while the parts read it, so that they share
/// its document. None when there is no other file to complete it from.
std::unique_ptr<TXMLBase> OpenCompleted(const QString& fileName, const QString& fallbackFile)
{
    if (IsBlank(fallbackFile) || ResolvePath(fileName) == ResolvePath(fallbackFile) || !FileExists(fallbackFile))
        return nullptr;
    // Opened first, so that the parts find the dictionary's document as the last one read.
    const std::unique_ptr<TXMLBase> fallback = TXMLBase::TryOpen(fallbackFile);
    auto file = std::make_unique<TXMLBase>(fileName);
    if (fallback)
        TakeMissingKeys(file->Root(), fallback->Root());
    return file;
}

} // namespace

TDictionaries::TDictionaries(const QString& fileName, const QString& fallbackFile)
    : completed_(OpenCompleted(fileName, fallbackFile))
    , StringXML(fileName)
    , GridXML(fileName)
    , FunctionCodeXML(fileName)
    , ProtocolManager(fileName)
{
}

TSelfParams::TSelfParams(TUserClass& user, const TPathFiles& paths, std::unique_ptr<TDictionaries> dictionaries)
    : TParams(user)
    , Paths(paths)
    , dictionaries_(dictionaries ? std::move(dictionaries)
                                 : std::make_unique<TDictionaries>(paths.GetDictFile(), paths.GetCommonDictFile()))
    , StringXML(dictionaries_->StringXML)
    , GridXML(dictionaries_->GridXML)
    , FunctionCodeXML(dictionaries_->FunctionCodeXML)
    , ProtocolManager(dictionaries_->ProtocolManager)
    , files_{IniFile(paths.Common.Root + CONFIG_FILE), IniFile(paths.User.Root + CONFIG_FILE)}
{
    const std::initializer_list<TTacticClass*> sections = {&Config,
                                                           &ConfigEx,
                                                           &PriceNumTactic,
                                                           &NumTactic,
                                                           &ShortcutTactic,
                                                           &SoundTactic,
                                                           &LogsTactic,
                                                           &DownOrderTactic,
                                                           &CustomOrderWareTactic,
                                                           &CustomWareHotKeyTactic};
    for (TTacticClass* section : sections)
        section->Load();
}

TSelfParams& GetSelfParams()
{
    if (!root) {
        const TPathFiles paths = HostPaths();
        std::unique_ptr<TDictionaries> prefetched = TakePrefetched(paths);
        const bool took = prefetched != nullptr;
        root = std::make_unique<TSelfParams>(GetParams().User, paths, std::move(prefetched));
        tookPrefetched = took;
    }
    return *root;
}

void FreeSelfParams()
{
    Reader().Take();
    root.reset();
    tookPrefetched = false;
}

void PrefetchSelfParams()
{
    if (root || Reader().Started())
        return;
    Reader().Start(Sources{.dictionary = HostDictFile(), .common = HostCommonDictFile()});
}

bool TookPrefetchedDictionary()
{
    return tookPrefetched;
}

bool IsShortcutOn(Shortcut flag)
{
    return GetSelfParams().ShortcutTactic.GetFlag(flag);
}

void PlaySound(SoundKind kind)
{
    GetSelfParams().SoundTactic.Player.PlayKind(kind);
}

void LogWorkInfo(LogKind kind, const QString& text)
{
    if (const TLogsTactic& logs = GetSelfParams().LogsTactic; logs.GetFlag(kind))
        logs.WriteInfo(text, kind);
}

void LogWorkError(LogKind kind, const QString& text)
{
    if (const TLogsTactic& logs = GetSelfParams().LogsTactic; logs.GetFlag(kind))
        logs.WriteError(text, kind);
}
