/*
 * Loads and saves the five sections behind order entry. Three of them have fixed keys and go
 * through a `KeyTable`, which resets the values to their defaults and then reads them. The other
 * two are lists of the user's own, the offered wares and their hot keys, which are read and
 * written as whole sections. The screens use these lists through `IsAllowed` and `FindName`.
 */
#include "core/settings/order_tactics.h"

#include "core/settings/key_table.h"
#include "core/text/delimited_text.h"
#include "platform/text.h"

namespace {

constexpr char ORDER_WARE_SECTION[] = "CustomOrderWareTactic";
constexpr char HOT_KEY_SECTION[] = "CustomWareHotKeyTactic";

// A member without a row here is neither read nor saved. The names are the keys in the user's
// files, so renaming one loses the stored value.
const KeyTable<PriceNumKeys> PRICE_NUM_KEYS{
    .section = "PriceNumTactic",
    .saved =
        {
            {"PriceTactic", &PriceNumKeys::PriceTactic},
            {"NumTactic", &PriceNumKeys::NumTactic},
            {"BuyPriceUp", &PriceNumKeys::BuyPriceUp},
            {"SalePriceDown", &PriceNumKeys::SalePriceDown},
            {"NumUp", &PriceNumKeys::NumUp},
            {"BuyMinNumFlag", &PriceNumKeys::BuyMinNumFlag},
            {"SaleMinNumFlag", &PriceNumKeys::SaleMinNumFlag},
            {"BuyMinNum", &PriceNumKeys::BuyMinNum},
            {"SaleMinNum", &PriceNumKeys::SaleMinNum},
        },
};

const KeyTable<NumKeys> NUM_KEYS{
    .section = "NumTactic",
    .saved =
        {
            {"BuyNumTacticKind", &NumKeys::BuyNumTacticKind},
            {"SaleNumTacticKind", &NumKeys::SaleNumTacticKind},
            {"BuyNum", &NumKeys::BuyNum},
            {"SaleNum", &NumKeys::SaleNum},
            {"BuyOfMoney", &NumKeys::BuyOfMoney},
        },
};

const KeyTable<DownOrderKeys> DOWN_ORDER_KEYS{
    .section = "DownOrderTactic",
    .saved =
        {
            {"SystemAutoBack", &DownOrderKeys::SystemAutoBack},
            {"DisplayHoldQuery", &DownOrderKeys::DisplayHoldQuery},
            {"DisplayContQuery", &DownOrderKeys::DisplayContQuery},
            {"DisplayOrderQuery", &DownOrderKeys::DisplayOrderQuery},
            {"DisplayNoContQuery", &DownOrderKeys::DisplayNoContQuery},
            {"DisplayHoldTotalQuery", &DownOrderKeys::DisplayHoldTotalQuery},
            {"DisplayContTotalQuery", &DownOrderKeys::DisplayContTotalQuery},
            {"DisplayEarnQuery", &DownOrderKeys::DisplayEarnQuery},
            {"OrderWayKind", &DownOrderKeys::OrderWayKind},
            {"OrderSimpleWayKind", &DownOrderKeys::OrderSimpleWayKind},
        },
};

} // namespace

void TPriceNumTactic::ReadKeys()
{
    // Only the `PriceNumKeys` part of the object is reset and read, so `PriceBaseKind` keeps its
    // value over a reload.
    PRICE_NUM_KEYS.Read(*this, *this);
}

void TPriceNumTactic::WriteKeys()
{
    PRICE_NUM_KEYS.Write(*this, *this);
}

void TNumTactic::ReadKeys()
{
    NUM_KEYS.Read(*this, *this);
}

void TNumTactic::WriteKeys()
{
    NUM_KEYS.Write(*this, *this);
}

void TDownOrderTactic::ReadKeys()
{
    DOWN_ORDER_KEYS.Read(*this, *this);
}

void TDownOrderTactic::WriteKeys()
{
    DOWN_ORDER_KEYS.Write(*this, *this);
}

// Only the code asked for is trimmed, not the entries of `Wares`, so whoever fills the list should
// add codes without blanks around them.
bool TCustomOrderWareTactic::IsAllowed(const QString& wareId) const
{
    return Wares.isEmpty() || IndexOfItem(Wares, Trim(wareId)) >= 0;
}

void TCustomOrderWareTactic::ReadKeys()
{
    // `Changed` is not touched here; code that reloads the list while the order screen is in use
    // must set it itself.
    Wares = ReadSectionValues(ORDER_WARE_SECTION);
}

void TCustomOrderWareTactic::WriteKeys()
{
    WriteList(ORDER_WARE_SECTION, Wares);
}

// The first match in list order wins when two wares share a hot key.
QString TCustomWareHotKeyTactic::FindName(const QString& hotKey) const
{
    for (const IniEntry& entry : HotKeys) {
        // A blank hot key must match nothing: an entry being edited may still have an empty value,
        // and would otherwise be found by it.
        if (!IsBlank(hotKey) && SameText(entry.value, hotKey))
            return entry.key;
    }
    return {};
}

void TCustomWareHotKeyTactic::ReadKeys()
{
    HotKeys = UserFile().ReadSection(HOT_KEY_SECTION);
}

void TCustomWareHotKeyTactic::WriteKeys()
{
    // Works on a copy, so that incomplete rows are left out of the file but stay in `HotKeys`. Of
    // "A=1" and "B=", only the first is stored.
    QList<IniEntry> entries = HotKeys;
    entries.removeIf([](const IniEntry& entry) { return entry.key.isEmpty() || entry.value.isEmpty(); });
    ReplaceSection(HOT_KEY_SECTION, entries);
}
