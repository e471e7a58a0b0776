#include "platform/sound.h"

#include "platform/environment.h"
#include "platform/files.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr double AMPLITUDE = 8000;
constexpr double FADE_SAMPLES = 200; ///< A tone that starts or ends abruptly clicks.

QByteArray ToneSamples(int hertz, int milliseconds)
{
    const int count = std::max(milliseconds, 0) * (SAMPLE_RATE / 100) / 10;
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        const double fade = std::min({1.0, i / FADE_SAMPLES, (count - i) / FADE_SAMPLES});
        const double angle = 2 * std::numbers::pi * hertz * i / SAMPLE_RATE;
        samples[i] = static_cast<std::int16_t>(AMPLITUDE * fade * std::sin(angle));
    }
    return {reinterpret_cast<const char*>(samples.data()), count * qsizetype(sizeof(std::int16_t))};
}

bool HasAudioDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

SoundPlayer::~SoundPlayer()
{
    Stop();
}

void SoundPlayer::PlayFile(const QString& path)
{
    if (const auto* overrides = EnvironmentOverrides::Current(); overrides && overrides->playFile)
        return overrides->playFile(path);
    Stop();
    if (!path.endsWith(".wav", Qt::CaseInsensitive) || !HasAudioDevice())
        return;

    // The application is the parent, so that no sound outlives it.
    auto* effect = new QSoundEffect(qApp);
    playing_ = effect;
    effect->setSource(QUrl::fromLocalFile(ResolvePath(path)));
    effect->play();
}

void SoundPlayer::PlayTone(int hertz, int milliseconds)
{
    if (const auto* overrides = EnvironmentOverrides::Current(); overrides && overrides->playTone)
        return overrides->playTone(hertz, milliseconds);
    Stop();
    if (!HasAudioDevice())
        return;

    QAudioFormat format;
    format.setSampleRate(SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    auto* sink = new QAudioSink(format, qApp);
    playing_ = sink;

    auto* samples = new QBuffer(sink);
    samples->setData(ToneSamples(hertz, milliseconds));
    samples->open(QIODevice::ReadOnly);
    sink->start(samples);
}

void SoundPlayer::Stop()
{
    delete playing_;
}
