/*
 * Plays one sound at a time through the media module. A wave file is checked and handed over by
 * path, while a MIDI file and a tone are handed over as samples. What the module returns is kept
 * in `playing_`, and the next sound deletes it first. Overrides of the environment are asked
 * before that, so a sound they take over neither stops the current one nor loads the module.
 */
#include "platform/sound.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/media.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int MIDI_CHANNELS = 2;
constexpr double AMPLITUDE = 8000;
constexpr double FADE_SAMPLES = 200; ///< A tone that starts or ends abruptly clicks.

QByteArray ToneSamples(int hertz, int milliseconds)
{
    // There are 441 samples in 10 ms, so 25 ms give 25 * 441 / 10 = 1102. A negative duration
    // gives none.
    const int count = std::max(milliseconds, 0) * (SAMPLE_RATE / 100) / 10;
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        // Rises over the first 200 samples and falls over the last 200. A tone shorter than 400
        // does not reach full loudness: one of 200 peaks at half.
        const double fade = std::min({1.0, i / FADE_SAMPLES, (count - i) / FADE_SAMPLES});
        const double angle = 2 * std::numbers::pi * hertz * i / SAMPLE_RATE;
        samples[i] = static_cast<std::int16_t>(AMPLITUDE * fade * std::sin(angle));
    }
    return {reinterpret_cast<const char*>(samples.data()), count * qsizetype(sizeof(std::int16_t))};
}

/// Loaded by the first sound only. None without an audio device.
MediaModule* AudioOutput()
{
    MediaModule* media = Media();
    // The module is loaded once, but the device is asked for at each sound.
    return media && media->HasAudioOutput() ? media : nullptr;
}

} // namespace

// Walks from chunk to chunk by the lengths in their heads. The answer is yes only when a "data"
// chunk that fits in the file comes after a long enough "fmt " chunk.
bool IsWholeWaveFile(QIODevice& file)
{
    constexpr qint64 RIFF_HEAD = 12;
    constexpr qint64 CHUNK_HEAD = 8;
    constexpr quint32 FORMAT_DATA = 16;
    const QByteArray riff = file.read(RIFF_HEAD);
    // "RIFX" is the same with its numbers written the other way round.
    const bool bigEndian = riff.startsWith("RIFX");
    if (riff.size() != RIFF_HEAD || !(riff.startsWith("RIFF") || bigEndian) || !riff.endsWith("WAVE"))
        return false;

    bool format = false;
    // Each round moves on by at least the 8 bytes of a head, so the walk ends even when lengths
    // are 0.
    for (qint64 at = RIFF_HEAD; file.size() - at >= CHUNK_HEAD;) {
        if (!file.seek(at))
            return false;
        const QByteArray head = file.read(CHUNK_HEAD);
        if (head.size() != CHUNK_HEAD)
            return false;
        const quint32 length = bigEndian ? qFromBigEndian<quint32>(head.constData() + 4)
                                         : qFromLittleEndian<quint32>(head.constData() + 4);
        // Compared in 64 bits with what is left behind the head, so a length near 4 GB cannot wrap
        // round.
        if (length > file.size() - at - CHUNK_HEAD)
            return false;
        const QByteArrayView id = QByteArrayView(head).first(4);
        if (id == "data")
            return format;
        format = format || (id == "fmt " && length >= FORMAT_DATA);
        // A chunk of an odd length is followed by a byte of padding.
        at += CHUNK_HEAD + length + (length & 1);
    }
    return false;
}

SoundPlayer::~SoundPlayer()
{
    // The playing object belongs to the application and would otherwise outlive the player.
    Stop();
}

void SoundPlayer::PlayFile(const QString& path)
{
    if (const auto* overrides = EnvironmentOverrides::Current(); overrides && overrides->playFile)
        return overrides->playFile(path);
    // Comes before the type is looked at, so a file that cannot be played still silences the
    // previous sound.
    Stop();
    const bool wave = path.endsWith(".wav", Qt::CaseInsensitive);
    const bool midi = path.endsWith(".mid", Qt::CaseInsensitive) || path.endsWith(".midi", Qt::CaseInsensitive);
    // Other file types do not reach `AudioOutput`, and so do not load the module.
    MediaModule* output = wave || midi ? AudioOutput() : nullptr;
    if (!output)
        return;

    if (wave) {
        QFile file(ResolvePath(path));
        if (!file.open(QIODevice::ReadOnly) || !IsWholeWaveFile(file))
            return qWarning("%s", qUtf8Printable("不是完整的WAV文件:" + path));
        playing_ = output->PlayWave(file.fileName());
    } else if (QString error; auto samples = output->RenderMidi(ResolvePath(path), SAMPLE_RATE, &error)) {
        playing_ = output->PlaySamples(std::move(samples), SAMPLE_RATE, MIDI_CHANNELS);
    } else {
        qWarning("%s", qUtf8Printable(error));
    }
}

void SoundPlayer::PlayTone(int hertz, int milliseconds)
{
    if (const auto* overrides = EnvironmentOverrides::Current(); overrides && overrides->playTone)
        return overrides->playTone(hertz, milliseconds);
    Stop();
    if (MediaModule* output = AudioOutput()) {
        auto samples = std::make_unique<QBuffer>();
        // The data must be set before the buffer is opened, as an open `QBuffer` ignores
        // `setData`.
        samples->setData(ToneSamples(hertz, milliseconds));
        samples->open(QIODevice::ReadOnly);
        playing_ = output->PlaySamples(std::move(samples), SAMPLE_RATE, 1);
    }
}

void SoundPlayer::Stop()
{
    // The pointer clears itself when its object is deleted, here or elsewhere, so a repeated call
    // deletes null, which does nothing.
    delete playing_;
}
