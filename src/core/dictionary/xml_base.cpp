#include "core/dictionary/xml_base.h"

#include "core/host/host_link.h"
#include "core/host/module_files.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

#include <atomic>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

/// The thread whose damaged files are only errors. Not a thread-local flag: the library would leave one behind in
/// every thread that had used it when it is unloaded.
std::atomic<std::thread::id> quietThread;

/// The last documents parsed, which files opened later on the same thread share: they change them, and the dictionary
/// may be read on a thread of its own. More than one, since the dictionary's parts read another file among theirs.
struct LastDocuments {
    struct Parsed {
        QByteArray bytes;
        std::weak_ptr<pugi::xml_document> document;
        std::thread::id thread;
    };
    static constexpr std::size_t KEPT = 4;

    std::mutex lock;
    std::deque<Parsed> parsed;
} last;

/// The document of those bytes, parsed again only when no open file of this thread holds it.
std::shared_ptr<pugi::xml_document> LoadShared(const QString& path, QString* error = nullptr)
{
    const std::optional<QByteArray> bytes = ReadFile(path);
    if (!bytes) {
        if (error)
            *error = "无法读取文件" + path;
        return nullptr;
    }
    {
        const std::scoped_lock held(last.lock);
        for (const LastDocuments::Parsed& parsed : last.parsed) {
            if (auto document = parsed.document.lock();
                document && parsed.thread == std::this_thread::get_id() && *bytes == parsed.bytes)
                return document;
        }
    }
    auto document = std::make_shared<pugi::xml_document>();
    if (!ParseXml(*bytes, *document, error))
        return nullptr;
    const std::scoped_lock held(last.lock);
    if (last.parsed.size() == LastDocuments::KEPT)
        last.parsed.pop_front();
    last.parsed.push_back({*bytes, document, std::this_thread::get_id()});
    return document;
}

} // namespace

TQuietFileFaults::TQuietFileFaults()
    : outer_(quietThread.exchange(std::this_thread::get_id()))
{
    // Another thread's would make that thread's damaged files end the process.
    Q_ASSERT(outer_ == std::thread::id() || outer_ == std::this_thread::get_id());
}

TQuietFileFaults::~TQuietFileFaults()
{
    quietThread = outer_;
}

TXMLBase::TXMLBase(const QString& fileName)
    : fileName_(IsBlank(fileName) ? GetModulePath() + "DictData.dat" : fileName)
{
    if (!FileExists(fileName_))
        throw Error(Format("%s文件没有找到!", fileName_));
    document_ = LoadShared(fileName_);
    if (!document_) {
        const QString text = Format("配置文件[%s]已损坏,系统无法正常启动!", fileName_);
        if (quietThread == std::this_thread::get_id())
            throw Error(text);
        HostShowError(text);
        EndProcess(EXIT_FAILURE);
        throw Error(text);
    }
}

std::unique_ptr<TXMLBase> TXMLBase::TryOpen(const QString& fileName, QString* error)
{
    std::unique_ptr<TXMLBase> file(new TXMLBase);
    file->fileName_ = fileName;
    file->document_ = LoadShared(fileName, error);
    return file->document_ ? std::move(file) : nullptr;
}

void TXMLBase::Save() const
{
    SaveAs(fileName_);
}

void TXMLBase::SaveAs(const QString& fileName) const
{
    if (QString error; !SaveXml(IsBlank(fileName) ? fileName_ : fileName, *document_, &error))
        throw Error(error);
}
