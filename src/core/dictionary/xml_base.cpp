#include "core/dictionary/xml_base.h"

#include "core/host/host_link.h"
#include "core/host/module_files.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

#include <cstdlib>

namespace {

/// The document of those bytes, parsed again only when no open file holds it.
std::shared_ptr<pugi::xml_document> LoadShared(const QString& path, QString* error = nullptr)
{
    static QByteArray lastBytes;
    static std::weak_ptr<pugi::xml_document> last;

    const std::optional<QByteArray> bytes = ReadFile(path);
    if (!bytes) {
        if (error)
            *error = "无法读取文件" + path;
        return nullptr;
    }
    if (auto document = last.lock(); document && *bytes == lastBytes)
        return document;
    auto document = std::make_shared<pugi::xml_document>();
    if (!ParseXml(*bytes, *document, error))
        return nullptr;
    lastBytes = *bytes;
    last = document;
    return document;
}

} // namespace

TXMLBase::TXMLBase(const QString& fileName)
    : fileName_(IsBlank(fileName) ? GetModulePath() + "DictData.dat" : fileName)
{
    if (!FileExists(fileName_))
        throw Error(Format("%s文件没有找到!", fileName_));
    document_ = LoadShared(fileName_);
    if (!document_) {
        const QString text = Format("配置文件[%s]已损坏,系统无法正常启动!", fileName_);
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
