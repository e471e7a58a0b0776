#include "market/quotes/ware_category.h"

#include "core/text/delimited_text.h"
#include "market/quotes/base_text.h"

void TWareCategoryClass::Parse(const QByteArrayList& packets)
{
    categories_.clear();
    for (const QByteArray& text : packets) {
        for (const QString& record : SplitRecords(text)) {
            const auto [name, blocks] = SplitNameValue(record);
            if (!name.isEmpty())
                categories_.push_back({name, blocks.isEmpty() ? QString() : ',' + blocks + ','});
        }
    }
}
