#pragma once

// The texts of the base data: records of NAME=value fields, in code page 936.

#include "core/text/field_list.h"

#include <QByteArrayList>

#include <vector>

/// The records of a text, up to its first zero byte and without the blank ones.
QStringList SplitRecords(const QByteArray& text);
std::vector<FieldList> ParseRecords(const QByteArray& text);

/// The texts as one, in which a line break ends a record too.
QByteArray JoinAsRecords(const QByteArrayList& texts);

/// The field as far as it fits into `width` bytes.
QString CutField(const FieldList& record, const QString& name, int width);

/// An answer to a request that names a version.
struct BaseAnswer {
    /// Leaves out the texts at the start which say that the version is current.
    explicit BaseAnswer(const QByteArrayList& packets);

    bool isModification = false;
    std::vector<std::vector<FieldList>> texts; ///< Empty when there is nothing to do.
};
