// A small wave file whose samples' chunk claims gigabytes, which Qt's loader would set aside before reading a byte.

#include "bench/support/figure.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/sound.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// Writes the file to a temporary folder with 0xFFFFFFFF as both its RIFF length and its data
// length, then times opening it and asking IsWholeWaveFile, which has to say no in each run for
// the figure to stand.
const Figure claimed("sound: a 1 KB wave file whose samples claim 4 GB, checked and refused (ms)", 1, "ms", [] {
    const QTemporaryDir folder;
    const QString path = folder.filePath("claims.wav");
    const auto length = [](quint32 value) {
        QByteArray bytes(4, 0);
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const QByteArray format = QByteArray::fromHex("01000100401f0000803e000002001000");
    if (!WriteFile(path, "RIFF" + length(0xFFFFFFFF) + "WAVEfmt " + length(format.size()) + format + "data"
                             + length(0xFFFFFFFF) + QByteArray(1024, 0)))
        throw Error("cannot write " + path);
    bool refused = true;
    const double seconds = BestSeconds([&](benchmark::State& state) {
        for (auto _ : state) {
            QFile file(path);
            // One run that fails to open the file or accepts it leaves the flag false for good,
            // and the check after the timing then throws.
            refused = refused && file.open(QIODevice::ReadOnly) && !IsWholeWaveFile(file);
        }
    });
    if (!refused)
        throw Error("the file was taken");
    return seconds * 1000;
});

} // namespace
