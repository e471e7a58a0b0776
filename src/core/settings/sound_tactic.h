#pragma once

#include "core/settings/tactic_class.h"
#include "core/sound/play_sound.h"

/// Owns the player, whose keys are the section [Sound] of the user's file.
class TSoundTactic : public TTacticClass {
public:
    using TTacticClass::TTacticClass;

    TPlaySound Player;

private:
    void ReadKeys() override;
    void WriteKeys() override;
};
