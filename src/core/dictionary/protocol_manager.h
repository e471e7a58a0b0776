#pragma once

#include "core/dictionary/xml_manager.h"
#include "core/text/field_list.h"
#include "platform/data_set.h"

/// A field of a request; the members are the attributes of its element.
struct TProtocolField {
    QString EntityID; ///< The name under which it travels.
    QString FieldName;
    QString FieldDesc;
    bool Usable = false;
    bool Need = false;
    int ColIndex = 0;
    ::FieldType FieldType = ::FieldType::String;
    int FieldSize = 30;
    QString Unit;
    QString Expressions;
};

using TProtInfo = TEntryInfo<TProtocolField>;

/// The request descriptions of the section "Protocol".
class TProtocolXML : public TXMLManager<TProtocolField> {
public:
    explicit TProtocolXML(const QString& fileName);
};

/// The text holds the trade password: never log or show it.
struct Request {
    std::uint16_t command = 0;
    QString text;
};

/// Builds requests from their descriptions. An unknown protocol gives command 0 and no text; a value that holds a
/// separator raises an `Error`.
class TProtocolManager : public TProtocolXML {
public:
    using TProtocolXML::TProtocolXML;

    std::uint16_t GetCommand(const QString& protocol) const;
    QString BuildRequestText(const QString& protocol, const FieldList& body = {}) const;
    Request BuildRequest(const QString& protocol, const FieldList& body = {}) const;
};
