#pragma once

#include "platform/sound.h"

#include <QString>

#include <array>

class QWidget;

enum class SoundKind {
    Hint,
    Error,
    Warning,
    OrderSucceed,
    OrderUnSucceed,
    RemoveSucceed,
    RemoveUnSucceed,
    DataChanging,
};

inline constexpr int SOUND_KIND_COUNT = 8;

/// Signals trading events by beeps or by the user's sound files; its settings are the section [Sound].
class TPlaySound {
public:
    TPlaySound() = default;
    ~TPlaySound(); ///< Saves to the file that was loaded.
    Q_DISABLE_COPY_MOVE(TPlaySound)

    void LoadFromFile(const QString& iniFile); ///< A missing file changes nothing.
    [[nodiscard]] bool SaveToFile(const QString& iniFile, QString* error = nullptr) const;

    // Neither waits for the sound.
    void PlayKind(SoundKind kind);
    void PlaySoundFile(const QString& fileName);

    QString GetSoundFile(SoundKind kind) const;
    void SetSoundFile(SoundKind kind, const QString& fileName);

    /// The file that the user chooses, or `current` when cancelled.
    static QString SelectSoundFile(QWidget* parent, const QString& current);

    bool Enabled = true;
    bool UseBeeps = true;

private:
    QString settingsFile_;
    std::array<QString, SOUND_KIND_COUNT> files_;
    SoundPlayer player_;
};
