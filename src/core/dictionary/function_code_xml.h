#pragma once

#include "core/dictionary/xml_manager.h"

/// A screen function; the members are the attributes of its element.
struct TFunctionCodeItem {
    QString FunctionCode;
    QString FunctionAlias;
    QString FunctionName;
    QString ProtocolID;
    QString FormID;
    QString FormCaption;
    QString GridID;
    QString Comm1;
    QString Comm2;
    QString Comm3;
};

using TFunctionCodeInfo = TEntryInfo<TFunctionCodeItem>;

/// The catalogue of the section "FunctionCode".
class TFunctionCodeXML : public TXMLManager<TFunctionCodeItem> {
public:
    explicit TFunctionCodeXML(const QString& fileName);

    /// The last function of that code in a group such as "QueryFrame", or none.
    const TFunctionCodeItem* FindCode(const QString& group, const QString& functionCode) const;
};
