#include "core/dictionary/xml_base.h"

#include "core/host/host_link.h"
#include "core/host/module_files.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

#include <cstdlib>

TXMLBase::TXMLBase(const QString& fileName)
    : fileName_(IsBlank(fileName) ? GetModulePath() + "DictData.dat" : fileName)
{
    if (!FileExists(fileName_))
        throw Error(Format("%s文件没有找到!", fileName_));
    if (!LoadXml(fileName_, document_)) {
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
    return LoadXml(fileName, file->document_, error) ? std::move(file) : nullptr;
}

void TXMLBase::Save() const
{
    SaveAs(fileName_);
}

void TXMLBase::SaveAs(const QString& fileName) const
{
    if (QString error; !SaveXml(IsBlank(fileName) ? fileName_ : fileName, document_, &error))
        throw Error(error);
}
