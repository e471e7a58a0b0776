/*
 * Keeps two lists of blocks: the image, which holds what the server described, and blocks_, which
 * the lookups read. A full answer rebuilds only the image, and LoadFromImage later copies it over
 * in sorted order. A modification and AddWareToBlock write to both at once. Every step that may
 * alter blocks_ raises changes_, so values read earlier can be recognised as outdated.
 */
#include "market/quotes/block_info.h"

#include "core/text/delimited_text.h"
#include "market/quotes/base_text.h"
#include "market/quotes/market_manager.h"
#include "platform/text.h"

#include <algorithm>

namespace {

constexpr int ID_WIDTH = 20;
constexpr int NAME_WIDTH = 31;
constexpr int SESSIONS_WIDTH = 101;
constexpr int VERSION_WIDTH = 21;

/// What full answers and modifications have in common; they differ in the default depth.
TBlockInfoRcd ReadBlock(const FieldList& record, int defaultLevel)
{
    // Without a BID the name serves as the id. Without a usable LV the level is defaultLevel,
    // which is 1 for a full answer and 0 for a modification.
    TBlockInfoRcd block{.id = CutField(record, record.Text("BID").isEmpty() ? "BN" : "BID", ID_WIDTH),
                        .name = CutField(record, "BN", NAME_WIDTH),
                        .level = static_cast<std::uint8_t>(ParseInt(record.Text("LV")).value_or(defaultLevel)),
                        .sessions = CutField(record, "SL", SESSIONS_WIDTH),
                        .order = record.Int("SEQ")};
    for (const QString& key : SplitByChar(record.Text("WL"), ','))
        block.wareKeys.append(Trim(key));
    return block;
}

// The result points into the vector, so it holds only until that vector grows or is replaced.
template <typename Blocks>
auto* FindIn(Blocks& blocks, const QString& id)
{
    // Ids are mostly written alike, which is quicker to see.
    const auto block =
        std::ranges::find_if(blocks, [&](const TBlockInfoRcd& each) { return each.id == id || SameText(each.id, id); });
    return block != blocks.end() ? &*block : nullptr;
}

} // namespace

void TBlockInfoClass::LoadFromImage()
{
    ++changes_;
    blocks_ = image_;
    // Blocks with the same SEQ stay in the order of the image.
    std::ranges::stable_sort(blocks_, {}, &TBlockInfoRcd::order);
    emit manager_.OnBlockInfoChange();
}

const TBlockInfoRcd* TBlockInfoClass::FindBlock(const QString& blockId) const
{
    return FindIn(blocks_, blockId);
}

TBlockInfoRcd* TBlockInfoClass::FindBlock(const QString& blockId)
{
    // Counted before the search, because the caller may write through the pointer without further
    // notice.
    ++changes_;
    return FindIn(blocks_, blockId);
}

int TBlockInfoClass::GetLevel(const QString& blockId) const
{
    const TBlockInfoRcd* block = FindBlock(blockId);
    // The default is for unknown blocks only; a known block of level 0 yields 0.
    return block ? block->level : DEFAULT_LEVEL;
}

QString TBlockInfoClass::GetSessions(const QString& blockId) const
{
    const TBlockInfoRcd* block = FindBlock(blockId);
    return block ? block->sessions : QString();
}

QString TBlockInfoClass::GetSWBlockList() const
{
    QString list;
    for (const TBlockInfoRcd& block : blocks_) {
        if (block.shown)
            list += block.id + ',';
    }
    return list;
}

bool TBlockInfoClass::AddWareToBlock(const QString& blockId, const QString& wareId)
{
    // The image decides whether the block is known. It gets the key as well, or the next
    // LoadFromImage would drop it from blocks_. Block "AB" and ware "12" give the key "AB12".
    TBlockInfoRcd* described = FindIn(image_, blockId);
    if (!described)
        return false;
    const QString key = blockId + wareId;
    if (described->wareKeys.contains(key))
        return true;
    described->wareKeys.append(key);
    if (TBlockInfoRcd* block = FindBlock(blockId); block && !block->wareKeys.contains(key))
        block->wareKeys.append(key);
    return true;
}

void TBlockInfoClass::Parse(const QByteArrayList& packets)
{
    const BaseAnswer answer(packets);
    if (answer.isModification) {
        for (const std::vector<FieldList>& text : answer.texts) {
            for (const FieldList& record : text)
                Modify(record);
        }
        emit manager_.OnBlockInfoChange();
    } else if (!answer.texts.empty()) {
        Replace(answer);
    }
}

void TBlockInfoClass::Replace(const BaseAnswer& answer)
{
    image_.clear();
    for (const std::vector<FieldList>& text : answer.texts) {
        // When several texts carry a Ver, the last one stays. Modifications leave version_ as it
        // is.
        if (!text.empty() && !text.front().Text("Ver").isEmpty())
            version_ = CutField(text.front(), "Ver", VERSION_WIDTH);
        for (const FieldList& record : text) {
            TBlockInfoRcd& block = image_.emplace_back(ReadBlock(record, 1));
            // Here a missing SW means shown, while Modify shows a block only on "Y".
            block.shown = record.Text("SW") != "N";
            block.isDefault = record.Text("DEF") == "Y";
        }
    }
}

void TBlockInfoClass::Modify(const FieldList& record)
{
    if (record.Text("BID").isEmpty())
        return;
    TBlockInfoRcd changed = ReadBlock(record, 0);
    changed.shown = record.Text("SW") == "Y";

    TBlockInfoRcd* described = FindIn(image_, changed.id);
    if (!described) {
        image_.push_back(changed);
        ++changes_;
        // The new block joins the end of the list at once. Its SEQ stays in the image and counts
        // from the next LoadFromImage on.
        blocks_.emplace_back(changed).order = 0;
        return;
    }
    // ReadBlock does not read DEF, so the flag is carried over before the record is overwritten.
    changed.isDefault = described->isDefault;
    *described = changed;
    // Only these four fields reach the live block; its order, ware keys and dates stay as they
    // are.
    if (TBlockInfoRcd* block = FindBlock(changed.id)) {
        block->name = changed.name;
        block->shown = changed.shown;
        block->level = changed.level;
        block->sessions = changed.sessions;
    }
}
