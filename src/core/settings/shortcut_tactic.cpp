/*
 * Keeps the switches of order entry in presets, each with a section of its own, while
 * [ShortcutTactic] holds the number of the chosen one. Both `ReadKeys` and `SetShortCutKind` set
 * the preset and then let `ReadPreset` load its switches. Only the custom preset's switches are
 * written back; changes to those of another last until the next reading.
 */
#include "core/settings/shortcut_tactic.h"

#include "core/settings/key_table.h"

namespace {

constexpr char SECTION[] = "ShortcutTactic";
constexpr char PRESET_KEY[] = "ShortCutKind";
constexpr char CURSOR_KEY[] = "OrderSucceedCursorKind";

// Indexed by the number of the `ShortcutPreset`, which is also what the file stores, so the order
// must not change.
constexpr const char* PRESET_SECTIONS[] = {"ShortcutNormallyTactic", "ShortCutFastTactic", "ShortcutBestTactic",
                                           "ShortcutCustomTactic"};

// Indexed by `Shortcut`, so a row must stand at the place of its flag.
constexpr FlagKey FLAGS[SHORTCUT_COUNT] = {
    {"OrderMsgBoxFlag", true},           {"OrderOverMsgBoxFlag", true},
    {"OrderErrorOverMsgBoxFlag", true},  {"OrderSucceedClearFlag", true},
    {"OrderErrorClearFlag", false},      {"OrderOpenWorkLogsFlag", true},
    {"OrderPrepDeleteFlag", true},       {"CancelMsgBoxFlag", true},
    {"CancelMsgBox2Flag", false},        {"CancelOverMsgBoxFlag", true},
    {"CancelErrorOverMsgBoxFlag", true}, {"CancelOpenWorkLogsFlag", true},
    {"FillPriceNumFlag", true},          {"NoChangeBSFlag", false},
    {"OrderSucceedCursorFlag", true},    {"QueryNoHintFlag", false},
    {"NoProcessBarFlag", false},         {"LockPriceNumChangeFlag", true},
    {"AutoFillWareIDFlag", false},       {"ShowShortcutToolsFlag", false},
    {"DelSendOverPrepBillFlag", true},   {"DelSendOverIfBillFlag", false},
    {"ClickMarketFillPriceFlag", true},  {"ClickMarketFillNumFlag", true},
    {"ClickHoldToOrderFlag", true},      {"DBOrderTabStop", true},
    {"CommitBtnTabStop", true},          {"DelSendOverGHBillFlag", true},
};

} // namespace

bool TShortcutTactic::GetFlag(Shortcut flag) const
{
    // A negative number becomes a huge index here, so the one comparison below covers both ends.
    const auto index = static_cast<std::size_t>(flag);
    return index < flags_.size() && flags_[index];
}

void TShortcutTactic::SetFlag(Shortcut flag, bool value)
{
    if (const auto index = static_cast<std::size_t>(flag); index < flags_.size())
        flags_[index] = value;
}

void TShortcutTactic::SetShortCutKind(ShortcutPreset preset)
{
    // Choosing the current preset again reads nothing, and so keeps switches that were changed but
    // not saved. Choosing another replaces them with those of its section.
    if (preset == preset_)
        return;
    preset_ = preset;
    ReadPreset();
}

void TShortcutTactic::ReadKeys()
{
    // The number is taken as it stands; `ReadPreset` checks its range before using it as an index.
    preset_ = ShortcutPreset(ReadInteger(SECTION, PRESET_KEY));
    ReadPreset();
}

void TShortcutTactic::ReadPreset()
{
    // With four sections, 0 to 3 pick one. Any other number leaves `section_` as it was, and the
    // switches are read from there.
    if (const auto index = static_cast<std::size_t>(preset_); index < std::size(PRESET_SECTIONS))
        section_ = PRESET_SECTIONS[index];
    OrderSucceedCursorKind = ReadInteger(section_, CURSOR_KEY);
    for (int i = 0; i < SHORTCUT_COUNT; ++i)
        flags_[i] = ReadBool(section_, FLAGS[i].name, FLAGS[i].fallback);
}

void TShortcutTactic::WriteKeys()
{
    WriteInteger(SECTION, PRESET_KEY, static_cast<int>(preset_));
    // The other presets store only their number, so their sections keep what they hold.
    if (preset_ != ShortcutPreset::Custom)
        return;
    WriteInteger(section_, CURSOR_KEY, OrderSucceedCursorKind);
    for (int i = 0; i < SHORTCUT_COUNT; ++i)
        WriteBool(section_, FLAGS[i].name, flags_[i]);
}
