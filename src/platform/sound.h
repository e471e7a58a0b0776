#pragma once

#include <QPointer>
#include <QString>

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
