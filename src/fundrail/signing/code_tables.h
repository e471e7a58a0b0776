#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class DataSet;

namespace fundrail {

struct CodeRow {
    QString code;
    QString text;

    bool operator==(const CodeRow&) const = default;
};

using CodeTable = QList<CodeRow>;

/// The first field of each row as its code and the second as its text, both trimmed.
CodeTable CodeTableOf(const DataSet& set, int codeField = 0, int textField = 1);

/// The first row with that code, trimmed and without regard to case, or -1.
int IndexOfCode(const CodeTable& table, const QString& code);

/// Code tables by their names, whose case does not count. It starts with the built-in ones.
class DictionaryList {
public:
    DictionaryList();

    /// Adds the table, or replaces its rows.
    void SetDictionary(const QString& name, const CodeTable& rows);

    /// Empty for an unknown name.
    CodeTable Rows(const QString& name) const;

private:
    QHash<QString, CodeTable> tables_;
};

} // namespace fundrail
