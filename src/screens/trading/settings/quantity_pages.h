#pragma once

#include "core/settings/order_tactics.h"
#include "screens/trading/settings/key_bindings.h"
#include "screens/trading/settings/settings_page.h"

/// [PriceNumTactic]: the limits of price and quantity.
class LimitsPage : public SettingsPage {
    Q_OBJECT

public:
    LimitsPage();

    void Load() override;
    void Save() override;

private:
    QAbstractButton* AddSwitch(const QString& name, const QString& caption, bool TPriceNumTactic::*key, int row);
    void AddPriceLimits();
    void AddQuantityLimits();

    QGridLayout* const grid_;
    KeyBindings<TPriceNumTactic> keys_;
};

/// [NumTactic]: the quantity that an order starts with.
class PositionPage : public SettingsPage {
    Q_OBJECT

public:
    PositionPage();

    void Load() override;
    void Save() override;

private:
    struct Kind {
        const char* name;
        const char* caption;
        TQ7NumericEdit* edit = nullptr;
        const char* note = nullptr;
    };

    /// The kinds are numbered from 0. Those without an edit share the title's row.
    void AddSide(const QString& title, int TNumTactic::*key, std::initializer_list<Kind> kinds);

    QGridLayout* const grid_;
    KeyBindings<TNumTactic> keys_;
};
