#include "media/midi_rendering.h"

#include <QFile>
#include <QtEndian>

#include <fluidsynth.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>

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

/// A number of up to four bytes, seven bits in each, the last without its top bit.
std::optional<quint32> Quantity(QByteArrayView bytes, qsizetype& at)
{
    quint32 value = 0;
    for (int i = 0; i < 4 && at < bytes.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at++]);
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

/// Whether a track's events all end inside it and the last is the end of the track.
bool IsWholeTrack(QByteArrayView track)
{
    constexpr std::uint8_t META = 0xFF;
    constexpr std::uint8_t END_OF_TRACK = 0x2F;
    qsizetype at = 0;
    std::uint8_t status = 0;
    while (at < track.size()) {
        if (!Quantity(track, at) || at == track.size())
            return false;
        std::uint8_t event = static_cast<std::uint8_t>(track[at]);
        if (event & 0x80)
            ++at;
        else if (status == 0)
            return false;
        else
            event = status; // The same kind of message as the one before: its data follow.
        if (event == META || event == 0xF0 || event == 0xF7) {
            const std::uint8_t type = event == META && at < track.size() ? static_cast<std::uint8_t>(track[at++]) : 0;
            const std::optional<quint32> length = Quantity(track, at);
            if (!length || *length > track.size() - at)
                return false;
            at += *length;
            if (event == META && type == END_OF_TRACK)
                return true;
            status = 0;
        } else if (event >= 0xF0) {
            return false;
        } else {
            status = event;
            const int kind = event & 0xF0;
            for (int data = kind == 0xC0 || kind == 0xD0 ? 1 : 2; data > 0; --data) {
                if (at == track.size() || (track[at++] & 0x80))
                    return false;
            }
        }
    }
    return false;
}

/// Whether the bytes are a standard MIDI file whose chunks and events all end inside it, with as many tracks as its
/// header says, each closed by its end. FluidSynth can go on for good, inside a single call, with a file that is not.
bool IsWholeMidiFile(QByteArrayView bytes)
{
    constexpr qsizetype CHUNK_HEAD = 8;
    constexpr quint32 HEADER_DATA = 6;
    const auto chunkLength = [&](qsizetype at) { return qFromBigEndian<quint32>(bytes.data() + at + 4); };
    if (bytes.size() < CHUNK_HEAD + HEADER_DATA || !bytes.startsWith("MThd") || chunkLength(0) < HEADER_DATA
        || chunkLength(0) > bytes.size() - CHUNK_HEAD)
        return false;
    const int format = qFromBigEndian<quint16>(bytes.data() + CHUNK_HEAD);
    const int tracks = qFromBigEndian<quint16>(bytes.data() + CHUNK_HEAD + 2);
    if (format > 2 || tracks == 0)
        return false;

    int found = 0;
    // Players read no further than the tracks that the header counts, so what follows them, such as the padding that
    // some programs write, is left alone, as is a last chunk too short to begin another.
    for (qsizetype at = CHUNK_HEAD + chunkLength(0); found < tracks && bytes.size() - at >= CHUNK_HEAD;
         at += CHUNK_HEAD + chunkLength(at)) {
        const QByteArrayView id = bytes.sliced(at, 4);
        if (chunkLength(at) > bytes.size() - at - CHUNK_HEAD
            || !std::all_of(id.begin(), id.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
            return false;
        if (id == "MTrk" && !IsWholeTrack(bytes.sliced(at + CHUNK_HEAD, chunkLength(at))))
            return false;
        found += id == "MTrk";
    }
    return found == tracks;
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
    // The player is given the bytes that were checked, not the file again.
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!IsWholeMidiFile(bytes)) {
        *error = "不是MIDI文件:" + path;
        return nullptr;
    }

    std::unique_ptr<Synthesizer> synthesizer = TakeSynthesizer(sampleRate, error);
    if (!synthesizer)
        return nullptr;
    fluid_player_t* player = new_fluid_player(synthesizer->synth);
    if (!player || fluid_player_add_mem(player, bytes.constData(), static_cast<std::size_t>(bytes.size())) != FLUID_OK
        || fluid_player_play(player) != FLUID_OK) {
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
