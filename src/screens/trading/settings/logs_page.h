/*
 * Declares the settings tab that pairs log flags with check boxes and copies between the two.
 */
#pragma once

#include "core/settings/logs_tactic.h"
#include "screens/trading/settings/settings_page.h"

class QCheckBox;

/// [LogsTactic]: which work logs are written.
class LogsPage : public SettingsPage {
    Q_OBJECT

public:
    LogsPage();

    void Load() override;
    void Save() override;

private:
    std::map<LogKind, QCheckBox*> boxes_;
};
