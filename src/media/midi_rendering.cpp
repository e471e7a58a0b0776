#include "media/midi_rendering.h"

#include <QFile>

#include <fluidsynth.h>

#include <algorithm>
#include <limits>
#include <mutex>

namespace {

constexpr int CHANNELS = 2;
constexpr int FRAME_BYTES = CHANNELS * sizeof(std::int16_t);
/// FluidSynth's own gain of 0.2 is far quieter than the beeps; a chord of ten notes still does not clip at this one.
constexpr double GAIN = 0.6;

/// Debian's choice of General MIDI sound font, where FluidSynth's own default is not installed.
constexpr char SYSTEM_SOUND_FONT[] = "/usr/share/sounds/sf2/default-GM.sf2";

/// FluidSynth would print to the terminal; a sound that cannot be played says why in its error.
void KeepQuiet()
{
    static const bool quiet = [] {
        for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    Q_UNUSED(quiet);
}

QByteArrayList SoundFonts(fluid_settings_t* settings)
{
    QByteArrayList fonts;
    if (char* path = nullptr; fluid_settings_dupstr(settings, "synth.default-soundfont", &path) == FLUID_OK && path) {
        fonts.append(path);
        fluid_free(path);
    }
    fonts.append(SYSTEM_SOUND_FONT);
    return fonts;
}

} // namespace

/// A synthesizer with a sound font loaded, which plays one file at a time.
struct MidiRendering::Synthesizer {
    explicit Synthesizer(int sampleRate)
        : settings(new_fluid_settings())
        , sampleRate(sampleRate)
    {
    }

    ~Synthesizer()
    {
        if (synth)
            delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    Q_DISABLE_COPY_MOVE(Synthesizer)

    fluid_settings_t* settings;
    int sampleRate;
    fluid_synth_t* synth = nullptr;
};

namespace {

/// Reading a General MIDI sound font takes long enough to be heard, and a sound often follows another of the same
/// kind, so the synthesizer of the last one that ended is kept for the next.
struct SpareSynthesizer {
    std::mutex lock;
    std::unique_ptr<MidiRendering::Synthesizer> synthesizer;
    int loads = 0;
} spare;

std::unique_ptr<MidiRendering::Synthesizer> LoadSynthesizer(int sampleRate, QString* error)
{
    auto synthesizer = std::make_unique<MidiRendering::Synthesizer>(sampleRate);
    fluid_settings_t* settings = synthesizer->settings;
    // The player's clock is the samples rendered, not the wall clock.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings, "synth.gain", GAIN);
    synthesizer->synth = new_fluid_synth(settings);
    const QByteArrayList fonts = SoundFonts(settings);
    const bool fontLoaded = synthesizer->synth && std::ranges::any_of(fonts, [&](const QByteArray& font) {
                                return QFile::exists(QFile::decodeName(font))
                                       && fluid_synth_sfload(synthesizer->synth, font.constData(), 1) != FLUID_FAILED;
                            });
    {
        const std::scoped_lock held(spare.lock);
        ++spare.loads;
    }
    if (!fontLoaded) {
        *error = "找不到General MIDI音色库:" + QFile::decodeName(fonts.join(", "));
        return nullptr;
    }
    return synthesizer;
}

std::unique_ptr<MidiRendering::Synthesizer> TakeSynthesizer(int sampleRate, QString* error)
{
    {
        const std::scoped_lock held(spare.lock);
        if (spare.synthesizer && spare.synthesizer->sampleRate == sampleRate)
            return std::move(spare.synthesizer);
    }
    return LoadSynthesizer(sampleRate, error);
}

void GiveBack(std::unique_ptr<MidiRendering::Synthesizer> synthesizer)
{
    // Silent and as new for the next file: no voice, program or controller of this one is left.
    fluid_synth_system_reset(synthesizer->synth);
    const std::scoped_lock held(spare.lock);
    spare.synthesizer = std::move(synthesizer);
}

} // namespace

std::unique_ptr<MidiRendering> MidiRendering::Open(const QString& path, int sampleRate, QString* error)
{
    KeepQuiet();
    const QByteArray file = QFile::encodeName(path);
    if (!fluid_is_midifile(file.constData())) {
        *error = "不是MIDI文件:" + path;
        return nullptr;
    }

    std::unique_ptr<Synthesizer> synthesizer = TakeSynthesizer(sampleRate, error);
    if (!synthesizer)
        return nullptr;
    fluid_player_t* player = new_fluid_player(synthesizer->synth);
    if (!player || fluid_player_add(player, file.constData()) != FLUID_OK || fluid_player_play(player) != FLUID_OK) {
        if (player)
            delete_fluid_player(player);
        GiveBack(std::move(synthesizer));
        *error = "无法播放MIDI文件:" + path;
        return nullptr;
    }
    auto rendering = std::unique_ptr<MidiRendering>(new MidiRendering(std::move(synthesizer), player));
    rendering->open(QIODevice::ReadOnly);
    return rendering;
}

int MidiRendering::SoundFontLoads()
{
    const std::scoped_lock held(spare.lock);
    return spare.loads;
}

MidiRendering::MidiRendering(std::unique_ptr<Synthesizer> synthesizer, fluid_player_t* player)
    : synthesizer_(std::move(synthesizer))
    , player_(player)
{
}

MidiRendering::~MidiRendering()
{
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    GiveBack(std::move(synthesizer_));
}

bool MidiRendering::atEnd() const
{
    // The player reads the file as it renders the first samples, and says that it is done only seconds after its last
    // note has faded.
    fluid_player_t* player = player_;
    return fluid_player_get_status(player) == FLUID_PLAYER_DONE
           || (rendered_ && fluid_player_get_current_tick(player) >= fluid_player_get_total_ticks(player)
               && fluid_synth_get_active_voice_count(synthesizer_->synth) == 0);
}

qint64 MidiRendering::readData(char* data, qint64 maxSize)
{
    if (atEnd())
        return -1;
    const qint64 frames = std::min<qint64>(maxSize / FRAME_BYTES, std::numeric_limits<int>::max());
    if (frames == 0)
        return 0;
    if (fluid_synth_write_s16(synthesizer_->synth, static_cast<int>(frames), data, 0, CHANNELS, data, 1, CHANNELS)
        != FLUID_OK)
        return -1;
    rendered_ = true;
    return frames * FRAME_BYTES;
}
