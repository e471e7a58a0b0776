/*
 * Reads memory figures of this process and writes input files for benchmarks.
 */
#include "bench/support/reading.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QTemporaryDir>

double KilobytesOf(const char* field)
{
    const QByteArray status = ReadFile("/proc/self/status").value();
    // The rest of the status becomes words parted by single spaces, so "VmRSS:   2048 kB" gives
    // 2048.
    return status.sliced(status.indexOf(field)).simplified().split(' ').at(1).toDouble();
}

QString Written(const QString& name, const QByteArray& bytes)
{
    static const QTemporaryDir folder;
    QString path = folder.filePath(name);
    if (!WriteFile(path, bytes))
        throw Error("cannot write " + path);
    return path;
}
