#pragma once

#include "hostapi/trade_module.h"
#include "screens/framework/base/page_frames.h"

#include <QPointer>

class SettingsPage;

/// All trading settings, as a screen of the function tree or inside a window of the host.
class TVQFrameParamsSet : public TFramePageBase, public IModuleSettingsPage {
    Q_OBJECT

public:
    static constexpr int ALL_PAGES = -1;

    TVQFrameParamsSet();
    ~TVQFrameParamsSet() override;

    // The page of that tab, or all of them for any other index.
    void LoadPage(int index);
    void SavePage(int index);

    QWidget* GetSettingsPanel() override { return panel_; }
    QString GetSettingsCaption() override;
    void LoadSettings() override { LoadPage(ALL_PAGES); }
    void SaveSettings() override { SavePage(ALL_PAGES); }

protected:
    void InitFrame() override;
    void ResetPages() override;

private:
    void AddPage(const QString& name, const QString& caption, SettingsPage* page);
    QWidget* MakeButtonBar();
    void Apply(int index);
    QList<SettingsPage*> PagesOf(int index) const;

    /// A host may have moved it into a window of its own.
    const QPointer<QWidget> panel_;
    QList<SettingsPage*> pages_;
};
