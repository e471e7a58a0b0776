/*
 * Builds one entry per ware, with a shortened text to show and a full text to search, and answers
 * a search with indexes into these entries.
 */
#include "market/quotes/keyboard_spirit.h"

#include "market/quotes/market_manager.h"
#include "platform/format.h"
#include "platform/pinyin.h"

namespace {

constexpr int ID_PIXELS = 45;
constexpr int NAME_PIXELS = 130;

QString FitText(QString text, int width, const QFontMetrics& metrics)
{
    // A text exactly as wide as the column is shortened too.
    if (metrics.horizontalAdvance(text) < width)
        return text;
    const QString dots = "...";
    const int room = width - metrics.horizontalAdvance(dots);
    if (room <= 0)
        return {};
    // Since room is above zero, the loop ends at the latest with an empty text.
    while (metrics.horizontalAdvance(text) > room)
        text.chop(1);
    return text + dots;
}

} // namespace

void TKeyBoardSpiritClass::LoadWares(const QFontMetrics& metrics)
{
    entries_.clear();
    // The matches are indexes into the old entries and would point at other wares or past the end.
    matches_.clear();
    const TWareListClass& wares = manager_.WareList();
    for (int index = 0; index < wares.GetCount(); ++index) {
        const TWareClass& ware = *wares.GetWare(index);
        entries_.push_back({.ware = {ware.BlockID(), ware.WareID()},
                            .displayText = Format("%-8s%-14s", FitText(ware.WareID(), ID_PIXELS, metrics),
                                                  FitText(ware.WareName(), NAME_PIXELS, metrics)),
                            .searchText = ware.WareID() + ' ' + ware.WareName() + ' ' + GetPinYin(ware.WareName())});
    }
}

void TKeyBoardSpiritClass::Search(const QString& key)
{
    matches_.clear();
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        // Every text contains the empty string, so without this test an empty key would match all
        // wares.
        if (!key.isEmpty() && entries_[index].searchText.contains(key))
            matches_.push_back(index);
    }
}
