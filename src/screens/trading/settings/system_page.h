#pragma once

#include "core/settings/config.h"
#include "core/settings/order_tactics.h"
#include "screens/trading/settings/key_bindings.h"
#include "screens/trading/settings/settings_page.h"

/// [Config] and [DownOrderTactic]. Its controls are hidden, but their values are loaded and saved.
class SystemPage : public SettingsPage {
    Q_OBJECT

public:
    /// The list of the price to fill in stands on another page.
    explicit SystemPage(TQ7ComboBox* cmbFillPrice);

    void Load() override;
    void Save() override;

private:
    void AddSwitches(QGridLayout* grid);
    QWidget* MakePaneList();

    KeyBindings<TConfig> config_;
    KeyBindings<TDownOrderTactic> orderPane_;
    TQ7ComboBox* const cmbInit;
    TQ7ComboBox* const cmbOrderKind;
};
