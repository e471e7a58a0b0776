#pragma once

#include <QIODevice>

#include <memory>

/// A MIDI file rendered by FluidSynth as it is read: signed 16-bit stereo samples, which end when the last note has
/// faded.
class MidiRendering : public QIODevice {
public:
    /// None, with the reason in `error`, when the file or the sound font cannot be read. The sound font is read once:
    /// a rendering that ends leaves its synthesizer, with the font, to the next one.
    static std::unique_ptr<MidiRendering> Open(const QString& path, int sampleRate, QString* error);

    /// How many times a sound font has been read in this process.
    static int SoundFontLoads();

    struct Synthesizer;

    ~MidiRendering() override;
    Q_DISABLE_COPY_MOVE(MidiRendering)

    bool isSequential() const override { return true; }
    bool atEnd() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    MidiRendering(std::unique_ptr<Synthesizer> synthesizer, struct _fluid_player_t* player);

    std::unique_ptr<Synthesizer> synthesizer_;
    struct _fluid_player_t* player_;
    bool rendered_ = false;
};
