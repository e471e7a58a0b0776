#include "tests/support/testing.h"

#include "platform/sound.h"

// Whether or not the machine has an audio device.
TEST(SoundPlayer, LeavesNothingBehindOnTheApplication)
{
    {
        SoundPlayer player;
        player.PlayTone(1000, 1);
        player.PlayFile("missing.wav");
    }
    for (const QObject* child : qApp->children())
        EXPECT_FALSE(child->inherits("QAudioSink") || child->inherits("QSoundEffect"));
}
