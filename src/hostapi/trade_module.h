#pragma once

// What a trading module offers its host. The module owns these objects; `dynamic_cast` leads from one to another.

#include <QString>
#include <QWidget>

/// Creates a window that is set up but not yet shown. The caller owns it.
using FormClass = QWidget* (*)(QWidget* parent);

class ITradeModule {
public:
    virtual FormClass GetMainFormClass() = 0;
    virtual void NotifyLayoutChanged() = 0;
    virtual void ModuleNotice() = 0;
    virtual void PanesChanged() = 0;
    virtual QString GetMarketStatusText() = 0;
    virtual QString GetTradeSectionText() = 0;
    virtual QString GetModuleCaption() = 0;
    virtual bool ConfirmFirst() = 0;
    virtual bool ConfirmSecond() = 0;
    virtual QString GetModuleCode() = 0;

protected:
    virtual ~ITradeModule() = default;
};

class IHoverTracker {
public:
    /// Called while the mouse moves over the module's windows.
    virtual void TrackMouseHover() = 0;

protected:
    virtual ~IHoverTracker() = default;
};

class IModuleID {
public:
    virtual QString GetModuleID() = 0;

protected:
    virtual ~IModuleID() = default;
};

/// A settings page that a host can embed into a window of its own.
class IModuleSettingsPage {
public:
    virtual QWidget* GetSettingsPanel() = 0;
    virtual QString GetSettingsCaption() = 0;
    virtual void LoadSettings() = 0;
    virtual void SaveSettings() = 0;

protected:
    virtual ~IModuleSettingsPage() = default;
};
