#pragma once

#include "core/settings/shortcut_tactic.h"
#include "screens/trading/settings/key_bindings.h"
#include "screens/trading/settings/settings_page.h"

class QCheckBox;

/// The behaviour flags of the chosen preset. Only those of the custom preset can be edited.
class ShortcutPage : public SettingsPage {
    Q_OBJECT

public:
    ShortcutPage();

    /// Shows the flags in memory, without reading the files again.
    void Load() override;
    void Save() override;

    /// Belongs to [Config], and is left to the page of that section.
    TQ7ComboBox* const cmbFillPrice;

private:
    QWidget* MakePresets();
    void AddFlags();

    QWidget* const GroupShortcut;
    QButtonGroup* const presets_;
    KeyBindings<TShortcutTactic> keys_;
    std::map<Shortcut, QCheckBox*> boxes_;
};
