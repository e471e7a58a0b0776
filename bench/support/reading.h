#pragma once

#include <QByteArray>
#include <QString>

/// What reading one input in a process of its own took.
struct Reading {
    double seconds = 0;
    double megabytes = 0; ///< The most that the process held while reading, above what it held before.
    QString outcome;
};

/// A figure of this process's memory from /proc/self/status, such as "VmRSS:" or "VmHWM:", in KiB.
double KilobytesOf(const char* field);

/// `bytes` written as `name` into a temporary folder that lasts until the program ends.
QString Written(const QString& name, const QByteArray& bytes);
