#pragma once

#include "controls/buttons/button.h"
#include "core/settings/config_ex.h"
#include "screens/framework/base/page_frames.h"
#include "screens/trading/settings/key_bindings.h"

class CustomWaresPage;
class QGridLayout;
class SoundPage;

/// The settings that most traders want: [ConfigEX], the custom wares and the sounds.
class TVQFrameParamsSetEx : public TFramePageBase {
    Q_OBJECT

public:
    TVQFrameParamsSetEx();

    void LoadPage();
    /// Also has the order screen apply the new settings.
    void SavePage();

    TQ7BitBtn* const btnOk;
    TQ7BitBtn* const btnClose;

protected:
    void InitFrame() override;

private:
    void AddSystemTab();
    void AddTradingTab();
    void AddInterfaceTab();
    void AddQuickTradingTab();
    QGridLayout* AddTab(const QString& caption);
    void AddSheet(const QString& caption, QWidget* contents);

    /// A list whose items give way to those of a table of the dictionary, when that has any.
    TQ7ComboBox* MakeList(const QString& name, const QString& label, const QString& table, const QStringList& items,
                          int selected = 0);
    TQ7ComboBox* MakeYesNo(const QString& name, const QString& label, bool TConfigEx::*key);
    void FillFromDictionary();

    KeyBindings<TConfigEx> keys_;
    QList<std::pair<TQ7ComboBox*, QString>> tables_;
    QList<TQ7ComboBox*> quantityLists_;
    QWidgetList marketUpdate_;
    CustomWaresPage* const wares_;
    SoundPage* const sounds_;
};
