#pragma once

// The web engine and the audio output bring in a hundred libraries that a start does not need, so they live in a module
// of their own, "Media.so" beside the library, which is loaded when the first page opens or the first sound plays.
// This header is all that the library and the module share; the module is built from the same sources, so nothing
// here needs to stay compatible with an older one.

#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class QIODevice;
class QObject;
class QUrl;
class QVariant;
class QWidget;

/// One view of the engine, a child of the widget that it was made for.
class WebEngineView {
public:
    virtual ~WebEngineView() = default;

    virtual QWidget* Widget() = 0;
    virtual void Load(const QUrl& url) = 0;
    virtual void Post(const QUrl& url, const QByteArray& body) = 0;

    /// `done` is called from within the engine.
    virtual void RunScript(const QString& script, std::function<void(const QVariant& result)> done) = 0;
};

/// What a view reports. Neither is called once the view is being destroyed.
struct WebEngineEvents {
    std::function<void(bool ok)> loadFinished;
    /// A navigation to one of the schemes that the view was made to intercept, from the event loop.
    std::function<void(const QString& address)> intercepted;
};

class MediaModule {
public:
    /// Local pages can read no other local file, and pages from the network none at all.
    virtual std::unique_ptr<WebEngineView> CreateWebView(QWidget& parent, const QStringList& interceptedSchemes,
                                                         WebEngineEvents events) = 0;

    virtual bool HasAudioOutput() = 0;

    // Each starts a sound and hands back what plays it, a child of the application, which stops it when deleted. None
    // when there is no audio output.
    virtual QObject* PlayWave(const QString& path) = 0;
    /// Signed 16-bit samples, interleaved, played as they are read.
    virtual QObject* PlaySamples(std::unique_ptr<QIODevice> samples, int sampleRate, int channels) = 0;

    /// A MIDI file rendered as it is read, with the system's General MIDI sound font, into 16-bit stereo samples. None,
    /// with the reason in `error`, when the file or the sound font cannot be read.
    virtual std::unique_ptr<QIODevice> RenderMidi(const QString& path, int sampleRate, QString* error) = 0;

protected:
    ~MediaModule() = default;
};

inline constexpr char MEDIA_MODULE_FILE[] = "Media.so";

/// The module's only export: its one process-wide object.
extern "C" Q_DECL_EXPORT MediaModule* GetMediaModule();

/// Loaded by the first call, from the folder of the file that holds this code, and kept until the process ends: pages
/// and sounds may outlive a library. None when it cannot be loaded, which is logged once.
MediaModule* Media();
