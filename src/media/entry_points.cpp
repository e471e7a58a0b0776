/*
 * Offers web views, sounds and MIDI rendering through one MediaModule object. The two play methods
 * return null without an audio output; otherwise they return the playing object, which stays until
 * it is deleted or the application ends. RenderMidi only opens a stream of samples, which
 * PlaySamples can play when given the same rate and two channels.
 */
#include "media/midi_rendering.h"
#include "media/web_engine_view.h"
#include "platform/media.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class Module final : public MediaModule {
public:
    std::unique_ptr<WebEngineView> CreateWebView(QWidget& parent, const QStringList& interceptedSchemes,
                                                 WebEngineEvents events) override
    {
        return MakeWebEngineView(parent, interceptedSchemes, std::move(events));
    }

    bool HasAudioOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    QObject* PlayWave(const QString& path) override
    {
        if (!HasAudioOutput())
            return nullptr;
        // The application is the parent, so that no sound outlives it.
        auto* effect = new QSoundEffect(qApp);
        effect->setSource(QUrl::fromLocalFile(path));
        effect->play();
        return effect;
    }

    QObject* PlaySamples(std::unique_ptr<QIODevice> samples, int sampleRate, int channels) override
    {
        if (!HasAudioOutput())
            return nullptr;
        QAudioFormat format;
        // Raw samples do not describe themselves, so the rate and channels given must match the
        // stream, or it plays at the wrong speed.
        format.setSampleRate(sampleRate);
        format.setChannelCount(channels);
        format.setSampleFormat(QAudioFormat::Int16);
        auto* sink = new QAudioSink(format, qApp);
        // The sink reads the stream while it plays, so it becomes the owner and the stream is
        // deleted along with it.
        samples->setParent(sink);
        sink->start(samples.release());
        return sink;
    }

    std::unique_ptr<QIODevice> RenderMidi(const QString& path, int sampleRate, QString* error) override
    {
        return MidiRendering::Open(path, sampleRate, error);
    }
};

} // namespace

MediaModule* GetMediaModule()
{
    // Built on the first call and kept until the program exits, so callers must not delete it.
    static Module module;
    return &module;
}
