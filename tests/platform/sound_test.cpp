/*
 * Checks that the sound player cleans up after itself, that a MIDI file is rendered to samples
 * which sound and then end, and that a WAVE file counts as whole only if its chunks fit inside it.
 * The WAVE cases are put together in memory by the Chunk helpers, which can give a chunk a false
 * length, and IsWhole hands the bytes to the check as an open device.
 */
#include "tests/support/testing.h"

#include "platform/files.h"
#include "platform/media.h"
#include "platform/sound.h"
#include "tests/support/midi_sample.h"

#include <QBuffer>
#include <QIODevice>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

// Whether or not the machine has an audio device.
TEST(SoundPlayer, LeavesNothingBehindOnTheApplication)
{
    {
        SoundPlayer player;
        player.PlayTone(1000, 1);
        player.PlayFile("missing.wav");
        player.PlayFile("missing.mid");
    }
    // The player is gone by now, so an audio object still hanging on the application would have
    // outlived it. Its class is compared by name.
    for (const QObject* child : qApp->children())
        EXPECT_FALSE(child->inherits("QAudioSink") || child->inherits("QSoundEffect"));
}

TEST(SoundPlayer, AMidiFileIsRenderedWithItsNotesAndEnds)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("note.mid"), ONE_NOTE));
    ASSERT_TRUE(Media());
    QString error;
    const std::unique_ptr<QIODevice> rendering = Media()->RenderMidi(folder.filePath("note.mid"), SAMPLE_RATE, &error);
    ASSERT_TRUE(rendering) << error.toStdString();
    const QByteArray samples = rendering->readAll();

    // Half a second of frames. The rendering must last longer than that but stay under three
    // seconds, and the peak is sought within this first part.
    const qsizetype noteBytes = qsizetype{SAMPLE_RATE} / 2 * FRAME_BYTES;
    EXPECT_GT(samples.size(), noteBytes);
    EXPECT_LT(samples.size(), 3 * SAMPLE_RATE * FRAME_BYTES) << "the sound went on after the note had faded";
    // Silence is 0, and a hundredth of the full scale is heard.
    EXPECT_GT(Peak(QByteArrayView(samples).first(std::min(noteBytes, samples.size()))), 327);
}

TEST(SoundPlayer, AFileThatIsNoMidiIsNotRendered)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("wave.mid"), "RIFF\x24\0\0\0WAVEfmt "));
    ASSERT_TRUE(Media());
    QString error;
    EXPECT_FALSE(Media()->RenderMidi(folder.filePath("wave.mid"), SAMPLE_RATE, &error));
    EXPECT_THAT(error.toStdString(), testing::HasSubstr("wave.mid"));
}

namespace {

// The claimed length is written as given, even where it differs from the data. No filling byte
// follows data of odd size, so the caller adds it.
QByteArray Chunk(const char* id, const QByteArray& data, quint32 claimed)
{
    QByteArray length(4, 0);
    qToLittleEndian(claimed, length.data());
    return id + length + data;
}

QByteArray Chunk(const char* id, const QByteArray& data)
{
    return Chunk(id, data, static_cast<quint32>(data.size()));
}

bool IsWhole(const QByteArray& bytes)
{
    QBuffer file;
    file.setData(bytes);
    return file.open(QIODevice::ReadOnly) && IsWholeWaveFile(file);
}

} // namespace

// Qt's loader sets aside what the samples' chunk claims before it has read a byte of it.
TEST(SoundPlayer, AWaveFileIsPlayedOnlyWhenItsChunksEndInsideIt)
{
    // Mono, 8 kHz, 16 bits.
    const QByteArray format = Chunk("fmt ", QByteArray::fromHex("01000100401f0000803e000002001000"));
    const QByteArray samples(1024, 1);
    // The length in the RIFF header stays 0 and such files still count as whole, so the result
    // rests on the chunks alone.
    const auto riff = [](const QByteArray& chunks) { return "RIFF" + QByteArray(4, 0) + "WAVE" + chunks; };
    // RIFX files store their numbers with the high byte first: 16 is 00000010 and 1024 is
    // 00000400. Read the other way round, these lengths would run far past the end.
    QByteArray bigEndian = "RIFX" + QByteArray(4, 0) + "WAVEfmt " + QByteArray::fromHex("00000010") + QByteArray(16, 0)
                           + "data" + QByteArray::fromHex("00000400") + samples;

    // One byte too many is enough to fail. The claim 0xFFFFFFF0 would wrap round if it were added
    // to a position in 32 bits. The format must come before the samples and be longer than five
    // bytes.
    const std::pair<QByteArray, bool> cases[] = {
        {riff(format + Chunk("data", samples)), true},
        {riff(format + Chunk("LIST", "odd") + QByteArray(1, 0) + Chunk("data", samples)), true},
        {bigEndian, true},
        {riff(format + Chunk("data", samples, 0xFFFFFFFF)), false},
        {riff(format + Chunk("data", samples, samples.size() + 1)), false},
        {riff(format + Chunk("LIST", "x", 0xFFFFFFF0) + Chunk("data", samples)), false},
        {riff(Chunk("data", samples) + format), false},
        {riff(Chunk("fmt ", "short") + Chunk("data", samples)), false},
        {riff(format), false},
        {"RIFF\x24\0\0\0WAVE", false},
        {{}, false},
    };
    for (const auto& [bytes, whole] : cases)
        EXPECT_EQ(IsWhole(bytes), whole) << bytes.left(64).toHex().toStdString();
}
