#include "tests/support/testing.h"

#include "media/midi_rendering.h"
#include "platform/files.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int FRAME_BYTES = 4; ///< Two channels of 16 bits.

/// A standard MIDI file, format 0 at 96 ticks a quarter note: A4 for one quarter note, half a second at the default
/// tempo of 120 quarters a minute.
const QByteArray ONE_NOTE = QByteArray::fromHex("4d546864 00000006 0000 0001 0060"
                                                "4d54726b 0000000f"
                                                "00c000 00904564 60804540 00ff2f00");

int Peak(QByteArrayView samples)
{
    int peak = 0;
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
        peak = std::max(peak, std::abs(qFromLittleEndian<std::int16_t>(samples.data() + i)));
    return peak;
}

} // namespace

TEST(MidiRendering, TheSoundFontIsReadOnceForSoundsThatFollowEachOther)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("note.mid");
    ASSERT_TRUE(WriteFile(file, ONE_NOTE));
    QString error;
    const int before = MidiRendering::SoundFontLoads();
    {
        // Cut off in the middle of its note.
        const std::unique_ptr<MidiRendering> first = MidiRendering::Open(file, SAMPLE_RATE, &error);
        ASSERT_TRUE(first) << error.toStdString();
        EXPECT_GT(Peak(first->read(SAMPLE_RATE / 4 * FRAME_BYTES)), 327);
    }
    for (int sound = 0; sound < 3; ++sound) {
        const std::unique_ptr<MidiRendering> next = MidiRendering::Open(file, SAMPLE_RATE, &error);
        ASSERT_TRUE(next) << error.toStdString();
        const QByteArray samples = next->readAll();
        // The whole note again, from its start, and nothing of the one before after it.
        EXPECT_GT(samples.size(), SAMPLE_RATE / 2 * FRAME_BYTES);
        EXPECT_LT(samples.size(), 3 * SAMPLE_RATE * FRAME_BYTES);
        EXPECT_GT(Peak(QByteArrayView(samples).first(FRAME_BYTES * 100)), 0);
    }
    EXPECT_EQ(MidiRendering::SoundFontLoads() - before, 1);

    // Two at once cannot share one.
    const std::unique_ptr<MidiRendering> one = MidiRendering::Open(file, SAMPLE_RATE, &error);
    const std::unique_ptr<MidiRendering> other = MidiRendering::Open(file, SAMPLE_RATE, &error);
    ASSERT_TRUE(one && other);
    EXPECT_EQ(MidiRendering::SoundFontLoads() - before, 2);
}
