#include "core/sound/play_sound.h"

#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/ini_file.h"

namespace {

constexpr char SECTION[] = "Sound";
constexpr int BEEP_MILLISECONDS = 100;

struct Sound {
    const char* fileKey;
    int hertz;
};

constexpr Sound SOUNDS[SOUND_KIND_COUNT] = {
    {"HintSoundFile", 1000},
    {"ErrorSoundFile", 2000},
    {"WarningSoundFile", 3000},
    {"OrderSucceedSoundFile", 3300},
    {"OrderUnSucceedSoundFile", 4200},
    {"RemoveSucceedSoundFile", 3900},
    {"RemoveUnSucceedSoundFile", 4800},
    {"DataChangingSoundFile", 5200},
};

bool IsKnown(SoundKind kind)
{
    return static_cast<unsigned>(kind) < SOUND_KIND_COUNT;
}

} // namespace

TPlaySound::~TPlaySound()
{
    if (QString error; !settingsFile_.isEmpty() && !SaveToFile(settingsFile_, &error))
        qWarning("%s", qUtf8Printable(error));
}

void TPlaySound::LoadFromFile(const QString& iniFile)
{
    if (!FileExists(iniFile))
        return;
    settingsFile_ = iniFile;
    const IniFile file(iniFile);
    Enabled = !file.ReadBool(SECTION, "OFF");
    UseBeeps = !file.ReadBool(SECTION, "Box");
    for (int i = 0; i < SOUND_KIND_COUNT; ++i)
        files_[i] = file.ReadString(SECTION, SOUNDS[i].fileKey);
}

bool TPlaySound::SaveToFile(const QString& iniFile, QString* error) const
{
    IniFile file(iniFile);
    file.WriteBool(SECTION, "OFF", !Enabled);
    file.WriteBool(SECTION, "Box", !UseBeeps);
    for (int i = 0; i < SOUND_KIND_COUNT; ++i)
        file.WriteString(SECTION, SOUNDS[i].fileKey, files_[i]);
    return file.Save(error);
}

void TPlaySound::PlayKind(SoundKind kind)
{
    if (!Enabled || !IsKnown(kind))
        return;
    if (UseBeeps)
        player_.PlayTone(SOUNDS[static_cast<int>(kind)].hertz, BEEP_MILLISECONDS);
    else
        PlaySoundFile(GetSoundFile(kind));
}

void TPlaySound::PlaySoundFile(const QString& fileName)
{
    if (FileExists(fileName))
        player_.PlayFile(fileName);
}

QString TPlaySound::GetSoundFile(SoundKind kind) const
{
    return IsKnown(kind) ? files_[static_cast<int>(kind)] : QString();
}

void TPlaySound::SetSoundFile(SoundKind kind, const QString& fileName)
{
    if (IsKnown(kind))
        files_[static_cast<int>(kind)] = fileName;
}

QString TPlaySound::SelectSoundFile(QWidget* parent, const QString& current)
{
    return AskOpenFile(parent, "声音文件(*.wav)|*.wav|MID文件(*.mid)|*.mid", current).value_or(current);
}
