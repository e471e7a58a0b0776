/*
 * Renders small MIDI files to samples and checks when the sound font is loaded and which files are
 * refused. The first test compares a running count of loads before and after several renderings,
 * so the lifetime of each rendering matters. The second writes handmade files to one path, opens
 * each, and expects either a rendering or the error for files that are not MIDI.
 */
#include "tests/support/testing.h"

#include "media/midi_rendering.h"
#include "platform/files.h"
#include "tests/support/midi_sample.h"

#include <QTemporaryDir>

TEST(MidiRendering, TheSoundFontIsReadOnceForSoundsThatFollowEachOther)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("note.mid");
    ASSERT_TRUE(WriteFile(file, ONE_NOTE));
    QString error;
    // The count runs on for the whole process, so only the difference from here says anything
    // about this test.
    const int before = MidiRendering::SoundFontLoads();
    {
        // Cut off in the middle of its note.
        const std::unique_ptr<MidiRendering> first = MidiRendering::Open(file, SAMPLE_RATE, &error);
        ASSERT_TRUE(first) << error.toStdString();
        // A quarter of a second is read and the rest is left, so the font is handed on while its
        // note is still sounding.
        EXPECT_GT(Peak(first->read(qint64{SAMPLE_RATE} / 4 * FRAME_BYTES)), 327);
    }
    for (int sound = 0; sound < 3; ++sound) {
        // Each rendering is destroyed at the end of its round, which frees the font for the next.
        // Four openings in a row therefore cost one load.
        const std::unique_ptr<MidiRendering> next = MidiRendering::Open(file, SAMPLE_RATE, &error);
        ASSERT_TRUE(next) << error.toStdString();
        const QByteArray samples = next->readAll();
        // The whole note again, from its start, and nothing of the one before after it.
        EXPECT_GT(samples.size(), qsizetype{SAMPLE_RATE} / 2 * FRAME_BYTES);
        // A remainder of the previous note would make the sound longer or leave its start silent;
        // this bound and the first 100 frames cover both.
        EXPECT_LT(samples.size(), qsizetype{3} * SAMPLE_RATE * FRAME_BYTES);
        EXPECT_GT(Peak(QByteArrayView(samples).first(qsizetype{FRAME_BYTES} * 100)), 0);
    }
    EXPECT_EQ(MidiRendering::SoundFontLoads() - before, 1);

    // Two at once cannot share one.
    const std::unique_ptr<MidiRendering> one = MidiRendering::Open(file, SAMPLE_RATE, &error);
    // `one` is still alive and holds the font that was free, so `other` has to load a second.
    const std::unique_ptr<MidiRendering> other = MidiRendering::Open(file, SAMPLE_RATE, &error);
    ASSERT_TRUE(one && other);
    EXPECT_EQ(MidiRendering::SoundFontLoads() - before, 2);
}

TEST(MidiRendering, OnlyAFileWhoseEveryChunkAndEventEndsInsideItIsPlayed)
{
    // Puts a header in front of a single track chunk and works out the chunk's length, written as
    // eight hex digits. An expected refusal is thus due to the events or the header and not to a
    // wrong length. fromHex skips the spaces.
    const auto file = [](const char* header, const char* track) {
        const QByteArray events = QByteArray::fromHex(track);
        return QByteArray::fromHex(header) + "MTrk"
               + QByteArray::fromHex(QByteArray::number(events.size(), 16).rightJustified(8, '0')) + events;
    };
    constexpr char ONE_TRACK[] = "4d546864 00000006 0000 0001 0060";
    // Selects program 0, starts note 0x45, and ends it 0x60 ticks later, which is one quarter note
    // at the header's division of 0x60.
    constexpr char NOTE[] = "00c000 00904564 60804540";
    // Harmless oddities that must still play. In the second, the message after 0x60 ticks has no
    // status and so repeats 0x90, starting the note again. Two zero bytes after the last chunk are
    // too few for a chunk header.
    const std::pair<const char*, QByteArray> played[] = {
        {"one note", ONE_NOTE},
        {"the same kind of message without its status", file(ONE_TRACK, "00c000 00904564 604540 00ff2f00")},
        {"bytes after the end of the track and after the last chunk",
         file(ONE_TRACK, "00ff2f00 0000") + QByteArray(2, '\0')},
        {"a chunk of another kind", ONE_NOTE + "XFIH" + QByteArray::fromHex("00000002 0102")},
        {"padding after the tracks that the header counts", ONE_NOTE + QByteArray(100, '\0')},
    };
    // Each entry breaks one rule. A time may have at most four bytes; the text claims 0x20 bytes
    // where five are left; and the header that announces two tracks is followed by one.
    const std::pair<const char*, QByteArray> refused[] = {
        {"a track without its end", file(ONE_TRACK, NOTE)},
        {"a time of five bytes", file(ONE_TRACK, QByteArray(NOTE) + "8080808000 ff2f00")},
        {"a text past the track", file(ONE_TRACK, "00ff0120 41 00ff2f00")},
        {"a data byte with its top bit", file(ONE_TRACK, "00904580 00ff2f00")},
        {"data with no status before them", file(ONE_TRACK, "004564 00ff2f00")},
        {"a chunk past the file", ONE_NOTE.chopped(1)},
        {"fewer tracks than the header says", file("4d546864 00000006 0001 0002 0060", "00ff2f00")},
        {"a chunk named in control characters",
         ReadFile(SourceFile("tests/fuzz/cases/midi_files/endless_meta.mid")).value_or(QByteArray())},
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("sound.mid");
    QString error;
    for (const auto& [what, bytes] : played) {
        ASSERT_TRUE(WriteFile(path, bytes));
        const std::unique_ptr<MidiRendering> rendering = MidiRendering::Open(path, SAMPLE_RATE, &error);
        EXPECT_TRUE(rendering) << what << ": " << error.toStdString();
    }
    for (const auto& [what, bytes] : refused) {
        ASSERT_TRUE(WriteFile(path, bytes));
        EXPECT_FALSE(MidiRendering::Open(path, SAMPLE_RATE, &error)) << what;
        // The whole message is compared, so a file that failed for some other reason, such as a
        // missing sound font, would not pass as refused.
        EXPECT_EQ(error, "不是MIDI文件:" + path) << what;
    }
}
