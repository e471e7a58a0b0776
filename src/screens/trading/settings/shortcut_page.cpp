/*
 * Shows the shortcut flags as check boxes in three visible columns and a hidden one, all built
 * from FLAG_BOXES. Load copies the flags from memory into the boxes and Save copies them back and
 * stores them, both turning one flag round. Choosing a preset changes the kind in memory and calls
 * Load, which also decides whether the group can be edited. The list for the filled price is only
 * created and placed here; it is not bound to this section.
 */
#include "screens/trading/settings/shortcut_page.h"

#include "controls/edits/field_layout.h"
#include "core/settings/self_params.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

constexpr int COLUMN_SPACING = 28;

// HIDDEN must stay last, since AddFlags sizes its row counters by it.
enum Column { ORDERING, CANCELLING, FILLING, HIDDEN };

struct FlagBox {
    Shortcut flag;
    const char* name;
    const char* caption;
    Column column;
};

using enum Shortcut;

// Within a column, the boxes appear from top to bottom in the order of this table.
constexpr FlagBox FLAG_BOXES[] = {
    {OrderMsgBoxFlag, "chkBox01", "委托时弹出提示确认对话框", ORDERING},
    {OrderOverMsgBoxFlag, "chkBox03", "委托成功使用对话框提示", ORDERING},
    {OrderErrorOverMsgBoxFlag, "chkBox04", "委托失败使用对话框提示", ORDERING},
    {OrderSucceedClearFlag, "chkBox02", "委托成功自动清除委托信息", ORDERING},
    {OrderErrorClearFlag, "chkBox05", "委托失败自动清除委托信息", ORDERING},
    {OrderOpenWorkLogsFlag, "chkBox06", "批量委托完成之后自动打开工作日志", ORDERING},
    {CancelMsgBoxFlag, "chkBox07", "撤单时弹出提示确认对话框", CANCELLING},
    {CancelMsgBox2Flag, "chkBox19", "撤单时需要两次确认提示", CANCELLING},
    {CancelOverMsgBoxFlag, "chkBox08", "撤单成功使用对话框提示", CANCELLING},
    {CancelErrorOverMsgBoxFlag, "chkBox09", "撤单失败使用对话框提示", CANCELLING},
    {CancelOpenWorkLogsFlag, "chkBox10", "批量撤单完成之后自动打开工作日志", CANCELLING},
    {DelSendOverPrepBillFlag, "chkBox21", "预埋单委托成功之后,删除本地已发送的委托信息", CANCELLING},
    {ClickMarketFillPriceFlag, "chkFillPrice", "自动填充价格", FILLING},
    {ClickMarketFillNumFlag, "chkFillNum", "自动填充对手数量", FILLING},
    {OrderSucceedCursorFlag, "chkBox14", "委托完成之后,光标转至", FILLING},
    {FillPriceNumFlag, "chkBox11", "点击行情盘口(小行情)自动填写委托价格", HIDDEN},
    {NoChangeBSFlag, "chkBox12", "委托时禁止选择买卖类型(对嵌入式下单不生效)", HIDDEN},
    {QueryNoHintFlag, "chkBox16", "查询没有内容返回时,不提示\"没有XXX数据\"", HIDDEN},
    {NoProcessBarFlag, "chkBox17", "查询数据(或数据汇总)时,不显示进度条", HIDDEN},
    {LockPriceNumChangeFlag, "chkBox20", "锁定买卖价格和数量之后允许手动更改", HIDDEN},
    {AutoFillWareIDFlag, "chkBox13", "输入6位商品代码自动补充完整", HIDDEN},
    {ShowShortcutToolsFlag, "chkBox18", "显示查询浮动工具栏", HIDDEN},
    {DelSendOverIfBillFlag, "chkBox22", "条件单发送成功之后,删除本地已发送的条件单", HIDDEN},
    {ClickHoldToOrderFlag, "chkClickHoldToOrderFlag", "双击订货自动提取市价快捷下单", HIDDEN},
    {DBOrderTabStop, "chkDBOrderTabStop", "委托时光标自动跳过担保方式", HIDDEN},
    {CommitBtnTabStop, "chkCommitBtnTabStop", "委托时光标不跳到[确认]按钮，在数量或担保处按回车键提交", HIDDEN},
};

/// Its box says the opposite of the flag.
constexpr Shortcut INVERTED_FLAG = DBOrderTabStop;

/// In the order of `ShortcutPreset`.
constexpr std::pair<const char*, const char*> PRESETS[] = {
    {"rdbNormally", "普通"}, {"rdbFast", "较快"}, {"rdbBest", "特快"}, {"rdbCustom", "自定义"}};

} // namespace

ShortcutPage::ShortcutPage()
    : cmbFillPrice(MakeChoice("cmbFillPrice", "自动填充的价格", {"最新价", "对手价"}))
    , GroupShortcut(MakeControl<QWidget>("GroupShortcut"))
    , presets_(new QButtonGroup(this))
{
    AddFlags();
    auto* price = new QHBoxLayout;
    AddField(price, cmbFillPrice);
    price->addStretch(1);

    QGridLayout* grid = MakePageGrid(this);
    grid->addWidget(MakePresets(), 0, 0);
    grid->addWidget(GroupShortcut, 1, 0);
    grid->addLayout(price, 2, 0);
    KeepTogether(grid);
}

void ShortcutPage::Load()
{
    const TShortcutTactic& shortcuts = GetSelfParams().ShortcutTactic;
    // Disabling the group disables everything inside it, so the flags of the other presets can be
    // seen but not changed.
    GroupShortcut->setEnabled(shortcuts.GetShortCutKind() == ShortcutPreset::Custom);
    // The comparison flips the inverted flag and leaves the rest as they are. With DBOrderTabStop
    // set, true != true gives an unchecked box; for another flag that is set, true != false gives
    // a checked one.
    for (const auto& [flag, box] : boxes_)
        box->setChecked(shortcuts.GetFlag(flag) != (flag == INVERTED_FLAG));
    keys_.Show(shortcuts);
}

void ShortcutPage::Save()
{
    TShortcutTactic& shortcuts = GetSelfParams().ShortcutTactic;
    // The same comparison undoes the flip: an unchecked box of the inverted flag gives false !=
    // true, so the flag is stored as set.
    for (const auto& [flag, box] : boxes_)
        shortcuts.SetFlag(flag, box->isChecked() != (flag == INVERTED_FLAG));
    keys_.Take(shortcuts);
    shortcuts.Save();
}

QWidget* ShortcutPage::MakePresets()
{
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    // The id is the number of buttons before this one is added, so the four presets get 0 to 3.
    // These ids are cast to and from ShortcutPreset and must match its values.
    for (const auto& [name, caption] : PRESETS)
        presets_->addButton(AddControl<QRadioButton>(row, name, caption), static_cast<int>(presets_->buttons().size()));
    // Checked before the signal is connected, so that building the page neither sets the preset
    // nor calls Load.
    presets_->button(static_cast<int>(ShortcutPreset::Custom))->setChecked(true);
    connect(presets_, &QButtonGroup::idToggled, this, [this](int preset, bool checked) {
        // A change of preset emits the signal twice, once for the button that is released and once
        // for the new one. Only the latter counts.
        if (checked) {
            GetSelfParams().ShortcutTactic.SetShortCutKind(ShortcutPreset(preset));
            // Shows the flags of the new preset. Boxes changed but not saved are overwritten.
            Load();
        }
    });
    panel->hide();
    return panel;
}

void ShortcutPage::AddFlags()
{
    auto* grid = new QGridLayout(GroupShortcut);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(COLUMN_SPACING);
    // The next free row of each column, all starting at 0.
    int rows[HIDDEN + 1] = {};
    for (const auto& [flag, name, caption, column] : FLAG_BOXES) {
        boxes_[flag] = AddControl<QCheckBox>(grid, name, caption, rows[column]++, column);
        // Hidden boxes are still in boxes_, so their flags pass through Load and Save like the
        // others.
        boxes_[flag]->setHidden(column == HIDDEN);
    }

    TQ7ComboBox* cursor = MakeChoice("cmbCursor", {}, {"商品代码", "价格", "数量"});
    // Three boxes fill rows 0 to 2 of this column, so the list lands in row 3, right below the box
    // that enables it.
    grid->addWidget(keys_.Bind(cursor, &TShortcutTactic::OrderSucceedCursorKind), rows[FILLING], FILLING,
                    Qt::AlignRight);
    EnableWith(boxes_[OrderSucceedCursorFlag], {cursor});
}
