#pragma once

#include <QPointer>
#include <QString>

class QIODevice;

/// Whether a wave file's chunks, up to and with its samples, all end inside it, after a format of the usual size. Qt's
/// loader sets aside the room that the samples' chunk claims before it reads them, so a small file claiming gigabytes
/// would end the program. Only the chunks' heads are read.
bool IsWholeWaveFile(QIODevice& file);

/// Plays one sound at a time without waiting for it. A machine without an audio device stays silent.
class SoundPlayer {
public:
    SoundPlayer() = default;
    ~SoundPlayer();
    Q_DISABLE_COPY_MOVE(SoundPlayer)

    /// A wave or a MIDI file; any other is not heard.
    void PlayFile(const QString& path);
    void PlayTone(int hertz, int milliseconds);

private:
    void Stop();

    QPointer<QObject> playing_;
};
