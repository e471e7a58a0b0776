/*
 * Reads the indicator formulas from a packed stream and finds them by name. The stream is a count
 * followed by that many records, each a length and a zlib stream that inflates to fields parted by
 * a byte of value 1. Reading consumes the data from the front, so the order of the Take calls is
 * the format itself. Damage raises an Error, and the records read before it stay in the list.
 */
#include "market/formula/formula_library.h"

#include "core/host/host_link.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/library.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace {

#include "market/formula/built_in_formulas.inc"

constexpr int NAME_BYTES = 21;
constexpr int TITLE_BYTES = 101;
constexpr int TEXT_BYTES = 2049;

/// Far more than a record has use for, and little enough for a damaged file to do no harm.
constexpr uLong MAX_INFLATED_BYTES = 1 << 20;

[[noreturn]] void FailDamaged()
{
    throw Error("公式文件 Formula.dat 已损坏,部分公式无法使用!");
}

QByteArrayView TakeBytes(QByteArrayView& rest, qsizetype count)
{
    // Checked first, as a slice must not reach past the end. Negative counts have already been
    // refused by TakeCount.
    if (count > rest.size())
        FailDamaged();
    return std::exchange(rest, rest.sliced(count)).first(count);
}

int TakeCount(QByteArrayView& rest)
{
    const int count = qFromLittleEndian<qint32>(TakeBytes(rest, sizeof(qint32)).data());
    if (count < 0)
        FailDamaged();
    return count;
}

QByteArray Inflate(QByteArrayView stream)
{
    uLongf size = MAX_INFLATED_BYTES;
    QByteArray bytes(size, Qt::Uninitialized);
    const auto* source = reinterpret_cast<const Bytef*>(stream.data());
    // uncompress takes size as the room available and sets it to the bytes written. A record that
    // needs more than the limit fails here like a broken one.
    if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, source, stream.size()) != Z_OK)
        FailDamaged();
    bytes.truncate(size);
    return bytes;
}

/// Without a separator the field is empty and nothing is taken.
QByteArray TakeField(QByteArray& rest)
{
    const qsizetype end = rest.indexOf('\x01');
    return end < 0 ? QByteArray() : std::exchange(rest, rest.sliced(end + 1)).first(end);
}

/// A zero byte ends a text.
QString FieldText(const QByteArray& bytes, int limit)
{
    return LeftBytes(FromCodePage(QByteArrayView(bytes.constData(), qstrlen(bytes.constData()))), limit);
}

// The fields are taken in stored order and the text is whatever remains, so no separator follows
// it. A record without separators has a text and nothing else.
TFormulaRcd ReadRecord(QByteArray bytes)
{
    TFormulaRcd formula;
    formula.Name = FieldText(TakeField(bytes), NAME_BYTES);
    formula.Title = FieldText(TakeField(bytes), TITLE_BYTES);
    formula.Listed = TakeField(bytes) == "Y";
    formula.Text = FieldText(bytes, TEXT_BYTES);
    return formula;
}

} // namespace

void TTechFormulaClass::Load()
{
    Clear();
    const QString path = LibraryFolder() + "Formula.dat";
    // A file that exists but yields no bytes fails at the count as damaged; the built-in formulas
    // do not step in.
    if (FileExists(path))
        Unpack(ReadFile(path).value_or(QByteArray()));
    else
        Unpack(QByteArrayView::fromArray(BUILT_IN_FORMULAS));
}

void TTechFormulaClass::Unpack(QByteArrayView packed)
{
    for (int count = TakeCount(packed); count > 0; --count) {
        const int length = TakeCount(packed);
        formulas_.push_back(ReadRecord(Inflate(TakeBytes(packed, length))));
    }
}

int TTechFormulaClass::IndexOf(const QString& name) const
{
    // Of two formulas with the same name the first is found.
    const auto found = std::ranges::find(formulas_, name, &TFormulaRcd::Name);
    return found == formulas_.end() ? -1 : static_cast<int>(found - formulas_.begin());
}

QString TTechFormulaClass::FindText(const QString& name) const
{
    const int index = IndexOf(name);
    return index < 0 ? QString() : GetFormula(index).Text;
}

const TTechFormulaClass& GetTechFormula()
{
    static TTechFormulaClass library;
    // The box runs the event loop, from which this may be called again.
    static bool loaded = false;
    // The flag is set before the load, so a nested call gets the formulas read so far, and a
    // failed load is not tried again.
    if (!std::exchange(loaded, true))
        Guarded([] { library.Load(); }, HostShowError);
    return library;
}
