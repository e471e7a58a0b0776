/*
 * Checks how the formula library loads, from its built-in copy or from a stored file that takes
 * its place. The helpers build such files byte by byte: a record count, then each record as a
 * length and a compressed stream. Tests store a file first and then call Load, which starts afresh
 * each time.
 */
#include "tests/core/support/session_test.h"

#include "market/formula/formula_library.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QtEndian>

namespace {

QByteArray Int32(qint32 number)
{
    const qint32 stored = qToLittleEndian(number);
    return {reinterpret_cast<const char*>(&stored), sizeof stored};
}

QByteArray Packed(const QString& record)
{
    // qCompress puts four bytes of unpacked size in front of the stream, which the format does not
    // have.
    const QByteArray stream = qCompress(ToCodePage(record)).sliced(4);
    return Int32(static_cast<qint32>(stream.size())) + stream;
}

class FormulaLibrary : public ModuleTest {
protected:
    void Store(const QByteArray& bytes) { ASSERT_TRUE(WriteFile(LibraryFile("Formula.dat"), bytes)); }

    TTechFormulaClass library;
};

} // namespace

TEST_F(FormulaLibrary, TheBuiltInCopyIsItsSourceText)
{
    library.Load();
    EXPECT_EQ(library.GetCount(), 30);
    EXPECT_EQ(library.IndexOf("K"), 12);
    EXPECT_EQ(library.FindText("k"), "");

    QString source = QString::fromUtf8(ReadFile(SourceFile("data/formulas/built_in.txt")).value());
    QStringList blocks;
    for (const TFormulaRcd& formula : library.Formulas())
        blocks +=
            QString("== %1|%2|%3\r\n%4\r\n").arg(formula.Name, formula.Title, formula.Listed ? "Y" : "N", formula.Text);
    // Whatever precedes the first heading is cut off, and line ends become CR LF to match the
    // blocks.
    EXPECT_EQ(blocks.join("\r\n"), source.remove(0, source.indexOf("\n== ") + 1).replace("\n", "\r\n"));
}

TEST_F(FormulaLibrary, AFileReplacesTheBuiltInCopy)
{
    // The character 1 separates name, title, flag and text; further ones belong to the text. A
    // record without any is all text, with an empty name.
    Store(Int32(2) + Packed("東\1" + QString(60, u'长') + "\1Y\1A:C;\1") + Packed("B:O;"));
    library.Load();
    ASSERT_EQ(library.GetCount(), 2);
    EXPECT_EQ(library.FindText("東"), "A:C;\1");
    EXPECT_EQ(library.GetFormula(0).Title, QString(50, u'长'));
    EXPECT_TRUE(library.GetFormula(0).Listed);
    EXPECT_EQ(library.FindText(""), "B:O;");
    EXPECT_FALSE(library.GetFormula(1).Listed);

    Store(Int32(0));
    library.Load();
    EXPECT_EQ(library.GetCount(), 0);
}

TEST_F(FormulaLibrary, ADamagedFileKeepsTheFormulasBeforeTheDamage)
{
    const QByteArray good = Packed("A\1\1N\1A:C;");
    // The last ending is intact but unpacks to four million characters, which is refused too.
    const QByteArray endings[] = {
        {}, "\1", Int32(-1), Int32(0x7FFFFFFF), good.chopped(1), Int32(4) + "junk", Packed(QString(4'000'000, u'A'))};
    for (const QByteArray& ending : endings) {
        Store(Int32(2) + good + ending);
        EXPECT_THROW(library.Load(), Error);
        EXPECT_EQ(library.GetCount(), 1);
    }
}
