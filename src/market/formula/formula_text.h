#pragma once

// What the compiler and the evaluator both know about the text of a statement. Nothing between two "'" has a meaning.

#include <QString>
#include <QStringList>

/// The text with every quoted character blotted out: what is found in it lies at the same place in the text.
QString MaskQuoted(QString text);

/// The pieces of `text` between separators, up to the first empty one.
QStringList GetFields(const QString& text, QChar separator);

bool IsOperator(QChar character);

/// "<=" and ">=" count as one. A leading "-" is the sign of a number; before anything else it hides all operators.
int CountOperators(const QString& text);

/// Digits, "." and "-" only.
bool IsNumberText(const QString& text);

/// Whether a name in lower case is that of a setting.
bool IsSettingName(const QString& name);

/// The series for which a name in lower case stands: "c" is "close".
QString ResolveAlias(const QString& name);

/// `name mark body style`, as in "MA5" ":" "MA(C,5)" ",COLORRED".
struct Statement {
    QString name;
    QString mark; ///< ":=", ":", "=" or empty.
    QString body;
    QString style; ///< With its first comma.

    static Statement Parse(const QString& text);
    QString ToText() const { return name + mark + body + style; }
};
