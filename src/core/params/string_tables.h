#pragma once

#include "core/dictionary/string_xml.h"

/// One table of the string dictionary.
class TConfigClassBase {
public:
    TConfigClassBase(const TStringXML& strings, QString entry);

    /// The key itself when the table lacks it.
    QString GetValue(const QString& key) const;

protected:
    const TStringXML& Strings() const { return strings_; }

private:
    const TStringXML& strings_;
    QString entry_;
};

/// "Message": prompts, confirmations and errors. A text that is no key stands for itself.
class TMessageClass : public TConfigClassBase {
public:
    explicit TMessageClass(const TStringXML& strings);

    QString GetText(const QString& key) const;
    void ShowError(const QString& key) const;
    void ShowInfo(const QString& key) const;
    int Ask(const QString& key, int flags = 0) const;
};

/// "Values": results and formats.
class TValuesClass : public TConfigClassBase {
public:
    explicit TValuesClass(const TStringXML& strings);

    /// An item of any table.
    QString ReadString(const QString& entry, const QString& item, const QString& fallback = {}) const;
};
