#include "core/settings/sound_tactic.h"

#include "platform/error.h"

void TSoundTactic::ReadKeys()
{
    Player.LoadFromFile(UserFile().Path());
}

void TSoundTactic::WriteKeys()
{
    if (QString error; !Player.SaveToFile(UserFile().Path(), &error))
        throw Error(error);
}
