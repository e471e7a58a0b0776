#pragma once

#include "core/settings/tactic_class.h"

#include <array>

/// Named as their keys.
enum class Shortcut {
    OrderMsgBoxFlag,
    OrderOverMsgBoxFlag,
    OrderErrorOverMsgBoxFlag,
    OrderSucceedClearFlag,
    OrderErrorClearFlag,
    OrderOpenWorkLogsFlag, // 5
    OrderPrepDeleteFlag,
    CancelMsgBoxFlag,
    CancelMsgBox2Flag,
    CancelOverMsgBoxFlag,
    CancelErrorOverMsgBoxFlag, // 10
    CancelOpenWorkLogsFlag,
    FillPriceNumFlag,
    NoChangeBSFlag,
    OrderSucceedCursorFlag,
    QueryNoHintFlag, // 15
    NoProcessBarFlag,
    LockPriceNumChangeFlag,
    AutoFillWareIDFlag,
    ShowShortcutToolsFlag,
    DelSendOverPrepBillFlag, // 20
    DelSendOverIfBillFlag,
    ClickMarketFillPriceFlag,
    ClickMarketFillNumFlag,
    ClickHoldToOrderFlag,
    DBOrderTabStop, // 25
    CommitBtnTabStop,
    DelSendOverGHBillFlag,
};

inline constexpr int SHORTCUT_COUNT = 28;

enum class ShortcutPreset { Normal, Fast, Fastest, Custom };

/// [ShortcutTactic] chooses a preset, whose own section holds the flags. Only the custom preset's flags are saved.
class TShortcutTactic : public TTacticClass {
public:
    using TTacticClass::TTacticClass;

    bool GetFlag(Shortcut flag) const;
    void SetFlag(Shortcut flag, bool value);

    ShortcutPreset GetShortCutKind() const { return preset_; }
    void SetShortCutKind(ShortcutPreset preset); ///< Another preset's flags are read at once.

    int OrderSucceedCursorKind = 0; ///< The cursor after an order: 0 ware, 1 price, 2 quantity.

private:
    void ReadKeys() override;
    void WriteKeys() override;
    void ReadPreset();

    ShortcutPreset preset_ = ShortcutPreset::Normal;
    QString section_ = "ShortcutTactic";
    std::array<bool, SHORTCUT_COUNT> flags_{};
};
