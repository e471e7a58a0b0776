/*
 * Decodes code page bytes, cuts them into records and parses each into fields; BaseAnswer does so
 * for the packets of an answer that it keeps.
 */
#include "market/quotes/base_text.h"

#include "platform/code_page.h"
#include "platform/text.h"

namespace {

QString Decode(const QByteArray& text)
{
    // The array's size bounds the search, so a text without a zero byte is read to its end.
    return FromCodePage(QByteArrayView(text.constData(), qstrnlen(text.constData(), text.size())));
}

} // namespace

QStringList SplitRecords(const QByteArray& text)
{
    QStringList records = Decode(text).split(RECORD_SEPARATOR);
    records.removeIf([](const QString& record) { return IsBlank(record); });
    return records;
}

std::vector<FieldList> ParseRecords(const QByteArray& text)
{
    std::vector<FieldList> records;
    for (const QString& record : SplitRecords(text))
        records.push_back(FieldList::Parse(Trim(record)));
    return records;
}

QByteArray JoinAsRecords(const QByteArrayList& texts)
{
    // No character of the code page has a control byte in it, so the bytes need no decoding.
    const char separator = RECORD_SEPARATOR.toLatin1();
    // CR LF becomes two separators, and SplitRecords drops the empty record between them.
    return texts.join(separator).replace('\r', separator).replace('\n', separator);
}

QString CutField(const FieldList& record, const QString& name, int width)
{
    return Trim(LeftBytes(record.Text(name), width));
}

BaseAnswer::BaseAnswer(const QByteArrayList& packets)
{
    for (const QByteArray& packet : packets) {
        // Packets are tested only until one is kept. That one alone decides isModification, and an
        // "ST=D" in a later packet no longer leaves it out.
        if (texts.empty()) {
            const QString text = Decode(packet);
            if (text.contains("ST=D"))
                continue;
            isModification = text.contains("ST=M");
        }
        texts.push_back(ParseRecords(packet));
    }
}
