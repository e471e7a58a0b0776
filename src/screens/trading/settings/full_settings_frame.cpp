/*
 * Gathers eight settings pages under tabs on the left, and loads and saves them singly or
 * together. `pages_` holds them in tab order, so one index serves for the tab and for its page.
 * `PagesOf` turns an index into the pages meant, and `LoadPage` and `SavePage` work through its
 * answer. All pages are loaded as the frame is initialized.
 */
#include "screens/trading/settings/full_settings_frame.h"

#include "controls/drawing/widget_look.h"
#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "screens/framework/base/builders.h"
#include "screens/trading/settings/logs_page.h"
#include "screens/trading/settings/quantity_pages.h"
#include "screens/trading/settings/shortcut_page.h"
#include "screens/trading/settings/sound_page.h"
#include "screens/trading/settings/system_page.h"
#include "screens/trading/settings/ware_pages.h"

namespace {

constexpr int LOGS_PAGE = 7;
// The order in which the pages are loaded and saved together: the logs page, last among the tabs,
// comes before the two ware pages. A page added to the tabs needs its position here too, or it is
// left out.
constexpr int PAGE_ORDER[] = {0, 1, 2, 3, 4, LOGS_PAGE, 5, 6};
constexpr int SOUND_COLUMNS = 2;

/// Low enough for all eight tabs in the order pane.
constexpr QSize TAB_SIZE(130, 28);

} // namespace

TVQFrameParamsSet::TVQFrameParamsSet()
    : panel_(Q7Container)
{
    Q7Container->SetColor(SCREEN_COLOR);
    Page->SetTabsOnLeft(TAB_SIZE);
    // Made ahead of its turn because the system page, which comes first, is given its
    // `cmbFillPrice`.
    auto* shortcuts = new ShortcutPage;
    AddPage("TabSheet1", "系统设置", new SystemPage(shortcuts->cmbFillPrice));
    AddPage("TabSheet2", "价量策略", new LimitsPage);
    AddPage("TabSheet3", "仓位策略", new PositionPage);
    AddPage("TabSheet4", "快捷策略", shortcuts);
    AddPage("TabSheet5", "声音策略", new SoundPage(SOUND_COLUMNS));
    AddPage("TabSheet7", "自定义品种", new CustomWaresPage);
    AddPage("TabSheet8", "品种快捷键", new HotKeysPage);
    AddPage("TabSheet6", "日志策略", new LogsPage);
    Fill(Q7Container, MakeButtonBar(), 0);
}

TVQFrameParamsSet::~TVQFrameParamsSet()
{
    // Destroys the container while this class's own members still exist. Left to the base
    // destructor, it would go after them.
    delete panel_;
}

void TVQFrameParamsSet::LoadPage(int index)
{
    for (SettingsPage* page : PagesOf(index))
        page->Load();
}

void TVQFrameParamsSet::SavePage(int index)
{
    for (SettingsPage* page : PagesOf(index))
        page->Save();
}

QString TVQFrameParamsSet::GetSettingsCaption()
{
    return Format("%s参数设置", GetSelfParams().Config.ModuleCaption);
}

void TVQFrameParamsSet::InitFrame()
{
    TFramePageBase::InitFrame();
    LoadPage(ALL_PAGES);
}

void TVQFrameParamsSet::ResetPages()
{
    TFramePageBase::ResetPages();
    // Hiding a tab does not shift the indexes of the others. The page itself stays in `pages_` and
    // is still loaded and saved with the rest.
    Page->setTabVisible(LOGS_PAGE, GetSelfParams().LogsTactic.GetFlag(DISPLAY_LOGS_TACTIC));
}

void TVQFrameParamsSet::AddPage(const QString& name, const QString& caption, SettingsPage* page)
{
    // The page goes into both lists at the same position, which `Apply` relies on when it passes
    // the current tab's index.
    pages_.append(page);
    AddScrollingPage(Page, name, caption, page);
}

QWidget* TVQFrameParamsSet::MakeButtonBar()
{
    QLabel* note = MakeLabel("lblNote", "(红色字体配置选项,建议不要更改)");
    SetFontColor(note, clRed);
    QWidget* restore = MakeButton("btnDefault", "还原默认", [this] {
        LoadPage(Page->currentIndex());
        ShowInfo(MessageText("m2002"));
    });
    QWidget* apply = MakeButton("btnApply", "应 用", [this] { Apply(Page->currentIndex()); });

    auto* bar = MakeControl<QWidget>("pnlBottom");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, DEFAULT_FRAME_WIDTH, 0, 0);
    row->addStretch();
    for (QWidget* control : QWidgetList{note, restore, apply}) {
        row->addWidget(control);
        control->hide();
    }
    row->addWidget(MakeButton("btnApplyAll", "全部应用", [this] { Apply(ALL_PAGES); }));
    return bar;
}

void TVQFrameParamsSet::Apply(int index)
{
    SavePage(index);
    ShowInfo(MessageText("m2001"));
}

QList<SettingsPage*> TVQFrameParamsSet::PagesOf(int index) const
{
    // `value` gives null for an index outside the list, so `ALL_PAGES` falls through to the full
    // list below.
    if (SettingsPage* page = pages_.value(index))
        return {page};
    QList<SettingsPage*> all;
    for (const int position : PAGE_ORDER)
        all.append(pages_[position]);
    return all;
}
