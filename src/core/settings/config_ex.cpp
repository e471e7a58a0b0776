/*
 * Loads and saves the [ConfigEX] keys through one table, and the user's position ratios through a
 * section of their own. `ReadKeys` fills both, but `WriteKeys` covers the table alone; the ratios
 * go to the file through `SaveLockNums`, which `DeleteLockNum` calls. Code that edits `LockNums`
 * itself must call `SaveLockNums` too, or the next reading drops the edit.
 */
#include "core/settings/config_ex.h"

#include "core/settings/key_table.h"
#include "core/text/delimited_text.h"
#include "platform/format.h"
#include "platform/text.h"

namespace {

constexpr char LOCK_NUM_SECTION[] = "CustomLockNumList";

// The keys under `readOnly` are loaded like the others but not written back, so a change of
// `ButtonFlash` or `GHMaxCount` in memory is lost at the next reading.
const KeyTable<ConfigExKeys> KEYS{
    .section = "ConfigEX",
    .saved =
        {
            {"ReferenceBuyNum", &ConfigExKeys::ReferenceBuyNum},
            {"DefBuyPriceKind", &ConfigExKeys::DefBuyPriceKind},
            {"DefBuyNumKind", &ConfigExKeys::DefBuyNumKind},
            {"DefSalePriceKind", &ConfigExKeys::DefSalePriceKind},
            {"DefSaleNumKind", &ConfigExKeys::DefSaleNumKind},
            {"MaxOneNum", &ConfigExKeys::MaxOneNum},
            {"FirstShowFrameID", &ConfigExKeys::FirstShowFrameID},
            {"RZFirstShowFrameID", &ConfigExKeys::RZFirstShowFrameID},
            {"BuyDbClickSale", &ConfigExKeys::BuyDbClickSale},
            {"AutoQueryTime", &ConfigExKeys::AutoQueryTime},
            {"LockInterfaceTime", &ConfigExKeys::LockInterfaceTime},
            {"UnLockPassTimeErrorExit", &ConfigExKeys::UnLockPassTimeErrorExit},
            {"OrderInterfaceInit", &ConfigExKeys::OrderInterfaceInit},
            {"PopWindowsCloseTime", &ConfigExKeys::PopWindowsCloseTime},
            {"ContAutoBackTips", &ConfigExKeys::ContAutoBackTips},
            {"CancelMsgBoxFlag", &ConfigExKeys::CancelMsgBoxFlag},
            {"OrderMsgBoxFlag", &ConfigExKeys::OrderMsgBoxFlag},
            {"OrderOverMsgBoxFlag", &ConfigExKeys::OrderOverMsgBoxFlag},
            {"ClearWareID", &ConfigExKeys::ClearWareID},
            {"OrderInterfaceKind", &ConfigExKeys::OrderInterfaceKind},
            {"MarketRealUpdate", &ConfigExKeys::MarketRealUpdate},
            {"MarketRealUpdateTime", &ConfigExKeys::MarketRealUpdateTime},
            {"PrepMaxCount", &ConfigExKeys::PrepMaxCount},
            {"SaleTotayFlag", &ConfigExKeys::SaleTotayFlag},
        },
    .readOnly =
        {
            {"ButtonFlash", &ConfigExKeys::ButtonFlash},
            {"GHMaxCount", &ConfigExKeys::GHMaxCount},
        },
};

} // namespace

void TConfigEx::ReadKeys()
{
    // The object is passed twice, as the access to the files and as the values. Only its
    // `ConfigExKeys` part is reset, so `LastWareID` and the members set by `StartSession` outlive
    // a reload.
    KEYS.Read(*this, *this);
    // The loop appends, so without this a second reading would list each ratio twice.
    LockNums.clear();
    for (const IniEntry& entry : UserFile().ReadSection(LOCK_NUM_SECTION)) {
        // A ratio needs a name and a comma. "1,3" gives 1 and 3; in "x,3" the numerator is no
        // number and becomes 1.
        if (IsBlank(entry.key) || !entry.value.contains(u','))
            continue;
        const auto [numerator, denominator] = SplitAtText(entry.value, u',');
        LockNums.append({Trim(entry.key), ParseInt(numerator).value_or(1), ParseInt(denominator).value_or(1)});
    }
}

void TConfigEx::WriteKeys()
{
    KEYS.Write(*this, *this);
}

// Stores 1/3 as "1,3", the form that `ReadKeys` splits again.
void TConfigEx::SaveLockNums()
{
    QList<IniEntry> entries;
    for (const TLockNumRcd& ratio : std::as_const(LockNums))
        entries.append({ratio.Name, Format("%d,%d", ratio.Numerator, ratio.Denominator)});
    ReplaceSection(LOCK_NUM_SECTION, entries);
}

// Removes every ratio of that name, and leaves the file alone when there is none.
void TConfigEx::DeleteLockNum(const QString& name)
{
    // A copy, since the name may be that of the record which goes.
    if (LockNums.removeIf([name](const TLockNumRcd& ratio) { return SameText(ratio.Name, name); }) > 0)
        SaveLockNums();
}
