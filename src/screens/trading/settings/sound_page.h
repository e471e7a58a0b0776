#pragma once

#include "controls/edits/button_edit.h"
#include "core/sound/play_sound.h"
#include "screens/trading/settings/settings_page.h"

class QButtonGroup;

/// [Sound]: whether events sound, and the file of each.
class SoundPage : public SettingsPage {
    Q_OBJECT

public:
    /// The files stand in that many columns.
    explicit SoundPage(int columns);

    void Load() override;
    void Save() override;

private:
    /// Its buttons' ids are 1 for yes and 0 for no.
    QButtonGroup* AddChoice(QGridLayout* grid, const QString& title, QAbstractButton* yes, QAbstractButton* no);
    TQ7ButtonEdit* MakeFileEdit(const QString& name, const QString& caption);

    QButtonGroup* enabled_;
    QButtonGroup* fromFiles_;
    std::array<TQ7ButtonEdit*, SOUND_KIND_COUNT> files_;
};
