/*
 * Reads and writes XML files, converting between their bytes and the UTF-8 that pugixml works on.
 * Parsing settles the encoding before pugixml sees the text, and saving converts only after
 * pugixml has written it, so the document itself never deals with code page 936.
 */
#include "platform/xml.h"

#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"

#include <sstream>

namespace {

bool IsUtf8(const QByteArray& bytes)
{
    const QByteArray declaration = bytes.startsWith("<?xml") ? bytes.left(bytes.indexOf("?>")) : QByteArray();
    return bytes.startsWith("\xEF\xBB\xBF") || declaration.toLower().contains("utf-8");
}

bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool ParseXml(const QByteArray& bytes, pugi::xml_document& document, QString* error)
{
    const QByteArray utf8 = IsUtf8(bytes) ? bytes : FromCodePage(bytes).toUtf8();
    const auto result = document.load_buffer(utf8.constData(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result)
        return true;
    // A failed parse leaves behind what was read before the error, so the document is emptied.
    document.reset();
    return Fail(error,
                Format("XML格式错误(第%d行):%s", utf8.left(result.offset).count('\n') + 1, result.description()));
}

bool LoadXml(const QString& path, pugi::xml_document& document, QString* error)
{
    const auto bytes = ReadFile(path);
    return bytes ? ParseXml(*bytes, document, error) : Fail(error, "无法读取文件" + path);
}

QByteArray XmlBytes(const pugi::xml_document& document)
{
    std::ostringstream stream;
    stream << "<?xml version=\"1.0\" encoding=\"GBK\"?>\n";
    // pugixml's own declaration is left out, since the one above already names the final encoding.
    document.save(stream, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return ToCodePage(QString::fromStdString(stream.str()).replace("\n", "\r\n"));
}

bool SaveXml(const QString& path, const pugi::xml_document& document, QString* error)
{
    return WriteFile(path, XmlBytes(document), error);
}

QString Attribute(pugi::xml_node node, const char* name, const QString& fallback)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    // An attribute that is there but empty gives an empty text, not the fallback.
    return attribute ? QString::fromUtf8(attribute.value()) : fallback;
}

int IntAttribute(pugi::xml_node node, const char* name, int fallback)
{
    return ParseInt(Attribute(node, name)).value_or(fallback);
}

void SetAttribute(pugi::xml_node node, const char* name, const QString& value)
{
    pugi::xml_attribute attribute = node.attribute(name);
    (attribute ? attribute : node.append_attribute(name)).set_value(value.toUtf8().constData());
}
