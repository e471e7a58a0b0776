/*
 * Checks text handling from the bytes up: the GBK code page, trimming, case and number parsing,
 * list splitting, pinyin, and the text forms of colours and fonts. The code page is compared with
 * outside converters, iconv and Qt's own, and the rest with tables of expected results. Lengths
 * and sorting go by code page bytes, so a Chinese character counts as two.
 */
#include "platform/code_page.h"
#include "platform/color.h"
#include "platform/font.h"
#include "platform/pinyin.h"
#include "platform/text.h"
#include "tests/support/testing.h"

#include <QFontMetrics>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>

TEST(CodePage, AgreesWithIconvWhereTrailBytesLookLikeSeparators)
{
    // In the code page 東 is 96 7C and 誠 is D5 5C, and their second bytes alone would be | and \.
    // Code that looked at single bytes would take them for the real separators beside them.
    const QString text = "東|方\\誠|丂A乗z黄金9999，（甲）";
    QProcess iconv;
    iconv.start("iconv", {"-f", "UTF-8", "-t", "CP936"});
    iconv.write(text.toUtf8());
    // iconv reads to the end of its input, so it would not finish while this channel stayed open.
    iconv.closeWriteChannel();
    ASSERT_TRUE(iconv.waitForFinished());
    const QByteArray expected = iconv.readAll();

    EXPECT_EQ(ToCodePage(text), expected);
    EXPECT_EQ(FromCodePage(expected), text);
    EXPECT_EQ(ByteLength(text), expected.size());
}

TEST(CodePage, EveryCodeAndCharacterIsTheConvertersOwn)
{
    QStringDecoder decoder("GBK");
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const char pair[] = {char(lead), char(trail)};
            const QByteArray code(pair, 2);
            const QString expected = decoder(code);
            // A lead byte without a valid partner could otherwise stay in the decoder and join the
            // next pair.
            decoder.resetState();
            // Pairs that the converter cannot turn into exactly one character are passed over, and
            // so are those that give the replacement character.
            if (expected.size() == 1 && expected != u"\uFFFD")
                ASSERT_EQ(FromCodePage(code), expected) << code.toHex().constData();
        }
    }
    QStringEncoder encoder("GBK");
    // Stops before the surrogates, which are no characters by themselves.
    for (char16_t unit = 0x80; unit < 0xD800; ++unit) {
        const QChar character(unit);
        const QByteArray expected = encoder(QStringView(&character, 1));
        encoder.resetState();
        // A character without a code is encoded as a substitute that reads back differently, so
        // this leaves out what the code page cannot hold.
        if (FromCodePage(expected) == character)
            ASSERT_EQ(ToCodePage(QStringView(&character, 1)), expected) << int(unit);
    }
}

TEST(CodePage, DamagedTextSpoilsNeitherASeparatorNorTheNextText)
{
    // B0 begins a pair, but 01 cannot end one. B0 alone is replaced and 01 stays, since it may be
    // a separator.
    EXPECT_EQ(FromCodePage("a\xB0\x01z"), "a\uFFFD\x01z");
    EXPECT_EQ(FromCodePage("a\xB0"), "a\uFFFD");
    // The B0 left over from the line before must not pair with this text's first byte.
    EXPECT_EQ(FromCodePage("\xB0\xA1"), "啊");
    // The first symbol takes two UTF-16 units but gives a single question mark.
    EXPECT_EQ(ToCodePage(u"a😀한b"), "a??b");
}

TEST(CodePage, LimitsCutBetweenCharactersAndOrderFollowsTheBytes)
{
    // One byte for a and two for 中 make three. The fourth would be half of 国, so it is left out.
    EXPECT_EQ(LeftBytes("a中国", 4), "a中");
    EXPECT_EQ(LeftBytes("a中国", 5), "a中国");
    EXPECT_EQ(LeftBytes("中", 1), "");
    EXPECT_LT(CompareBytes("啊", "中"), 0); // B0A1 and D6D0, although U+554A follows U+4E2D.
    EXPECT_LT(CompareText("abc", "ABD"), 0);
}

TEST(Text, BlanksEndAtSpaceAndCaseAtZ)
{
    // Everything up to the ordinary blank is trimmed, control characters included, but the wide
    // blank U+3000 stays.
    EXPECT_EQ(Trim("\x01 \u3000a \r\n"), "\u3000a");
    EXPECT_EQ(UpperCase("aéａz"), "AéａZ");
    EXPECT_FALSE(SameText("é", "É"));
    // What has been put in is not searched again, or replacing x by xx would never end.
    EXPECT_EQ(ReplaceText("aXbxx", "x", "xx"), "axxbxxxx");
}

TEST(Text, NumbersAreReadStrictly)
{
    // Blanks may stand before an integer but not after it. Hexadecimal digits fill all 32 bits, so
    // $FFFFFFFF is -1, while the decimal 2147483648 is out of range.
    const std::pair<QString, std::optional<int>> integers[] = {
        {" -12", -12}, {"+7", 7}, {"$FF", 255}, {"0x10", 16},       {"$FFFFFFFF", -1}, {"-2147483648", INT_MIN},
        {"150 ", {}},  {"", {}},  {"1.0", {}},  {"2147483648", {}}, {"$", {}},         {"1A", {}},
    };
    for (const auto& [text, value] : integers)
        EXPECT_EQ(ParseInt(text), value) << text;

    // Reals may have blanks on both sides. A point needs a digit on one side at least, and a
    // result too large for a double is refused.
    const std::pair<QString, std::optional<double>> reals[] = {
        {" 1.5 ", 1.5}, {"5.", 5}, {"-.5", -0.5}, {"1e3", 1000}, {"nan", {}}, {".", {}}, {"1e999", {}}, {"1,000", {}},
    };
    for (const auto& [text, value] : reals)
        EXPECT_EQ(ParseFloat(text), value) << text;
}

TEST(Text, ListsAndLinesSplit)
{
    EXPECT_EQ(SplitQuotedList(R"(a, "b,""c""" d,,e,)"), QStringList({"a", "b,\"c\"", "d", "", "e", ""}));
    // The line feed ends b and the lone carriage return ends an empty line. The break at the end
    // begins no further line.
    EXPECT_EQ(SplitLines("a\r\nb\n\rc\r\n"), QStringList({"a", "b", "", "c"}));
    EXPECT_TRUE(SplitLines("").isEmpty());
}

TEST(PinYin, SpellsEachKindOfCharacter)
{
    // Flag 1 gives whole syllables instead of initials, and flag 4 keeps punctuation that is
    // otherwise dropped. Wide letters become narrow but keep their case, so ａ gives a, while the
    // narrow a in the first row becomes A.
    const std::tuple<QString, int, QString> cases[] = {
        {"中国a1", 0, "ZGA1"},
        {"中国A1", 1, "ZHONGGUOA1"},
        {"中-国", 0, "ZG"},
        {"中-国", 4, "Z-G"},
        {"ａ！", 0, "a"},
        {"ａ！", 4, "a!"},
        {"⑩Ⅻ", 0, "1012"},
        {"θΩ", 0, "THO"},
        {"银行绿", 1, "YINHANGLV"},
        {"。", 2, "?"},
        {"中", -1, ""},
    };
    for (const auto& [text, flags, expected] : cases)
        EXPECT_EQ(GetPinYin(text, flags), expected) << text;

    EXPECT_EQ(GetPinYinBytes("A\xB0", 0), "A");
    // Half a character at the end is dropped without flag 4 and passed on unchanged with it.
    EXPECT_EQ(GetPinYinBytes("A\xB0", 4), "A\xB0");
    EXPECT_EQ(GetPinYinBytes("\xFF\xA1\xFE\xFF\xA3\x41", 6), "???");
}

TEST(PinYin, AgreesWithTheDictionaryAndKeepsTheFixedReadings)
{
    // Readings of one character each from an outside dictionary; 长 and 行 keep the readings fixed for them.
    const std::tuple<QString, int, QString> cases[] = {
        {"乙炔", 0, "YQ"}, {"乙炔", 1, "YIQUE"}, {"帧", 1, "ZHEN"}, {"长行", 0, "ZH"}, {"长行", 1, "ZHANGHANG"},
    };
    for (const auto& [text, flags, expected] : cases)
        EXPECT_EQ(GetPinYin(text, flags), expected) << text;
}

TEST(Colors, AreBlueGreenRed)
{
    // Blue is the highest of the three bytes: FF is blue, 80 green and 00 red, the reverse of
    // QColor's order of arguments.
    EXPECT_EQ(ToQColor(*ParseColor("$00FF8000")), QColor(0, 0x80, 0xFF));
    EXPECT_EQ(ParseColor("CLBTNFACE"), 0xFF00000F);
    EXPECT_EQ(ToQColor(clWindow), QColor(Qt::white));
    EXPECT_EQ(ParseColor("clNothing"), std::nullopt);
    EXPECT_EQ(ColorToText(0x123456), "$00123456");
}

TEST(Fonts, TheDefaultHasTheWidthsThatLayoutsExpect)
{
    const QFont font = MakeFont();
    EXPECT_EQ(font.family(), "宋体");
    // A Chinese character is 12 pixels wide and a digit 6, so two of the one and ten of the other
    // give 24 and 60.
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance("中国"), 24);
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance("0123456789"), 60);
}

TEST(Fonts, OnlyAPitchThatIsAskedForIsSet)
{
    EXPECT_EQ(FontFromText("宋体,9,B,0").ToQFont(), MakeFont("宋体", 9, {.bold = true}));
    EXPECT_TRUE(FontFromText("宋体,9,,2").ToQFont().fixedPitch());
    // Pitch 1 asks for a variable width. That is no fixed pitch, yet the font must still differ
    // from one for which no pitch was asked.
    const QFont variable = FontFromText("宋体,9,,1").ToQFont();
    EXPECT_FALSE(variable.fixedPitch());
    EXPECT_NE(variable, MakeFont("宋体", 9));
}

TEST(Fonts, AnEmptyFieldKeepsItsValueButClearsTheStyle)
{
    const FontSpec base = FontFromText("Tahoma;12,bI");
    EXPECT_EQ(base, (FontSpec{"Tahoma", 12, {.bold = true, .italic = true}}));
    // Name and size are empty and come from the base, but an empty style field means no style, so
    // bold and italic go.
    EXPECT_EQ(FontFromText(",,,,clRed", base), (FontSpec{"Tahoma", 12, {}, 0, clRed}));
    // "big" is no size, so 12 stays. The style field is missing here rather than empty, and so the
    // base's style is kept.
    EXPECT_EQ(FontFromText("Arial,big", base), (FontSpec{"Arial", 12, base.style}));
}
