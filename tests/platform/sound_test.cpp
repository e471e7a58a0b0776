#include "tests/support/testing.h"

#include "platform/files.h"
#include "platform/media.h"
#include "platform/sound.h"
#include "tests/support/midi_sample.h"

#include <QIODevice>
#include <QTemporaryDir>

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
