/*
 * Takes marked-up text through its stages: stripping tags, applying one tag to a drawing state,
 * breaking a run into lines, and drawing the whole in a label. Colour, font and pen position
 * travel in a MarkupState that later calls go on changing. Widths rest on the test font, whose
 * Chinese characters are 12 pixels wide.
 */
#include "tests/support/testing.h"

#include "controls/drawing/markup_scanner.h"
#include "controls/drawing/markup_text.h"
#include "controls/panels/html_label.h"
#include "platform/font.h"

#include <QPainter>

namespace {

TEST(Markup, PlainTextKeepsBreaksAndAnUnclosedTag)
{
    EXPECT_EQ(MarkupToPlainText("A<br>B<what>C<d"), "A\r\nBC<d");
    // A tag runs from its first < to the next >, so "<dropped<B>" goes as one tag and "b>"
    // remains.
    EXPECT_EQ(MarkupToPlainText("a<dropped<B>b>"), "ab>");
}

TEST(Markup, AStyleReplacesTheStyleAndOneColourIsSaved)
{
    MarkupState state;
    const auto colorAfter = [&](const char* tag) {
        ApplyMarkupTag(tag, state);
        return state.color;
    };
    EXPECT_EQ(colorAfter("</c>"), 0x9C5500u);
    // The hex digits are the colour value itself, with red in the low byte. A value that cannot be
    // read leaves the colour alone.
    EXPECT_EQ(colorAfter("<$0000ff>"), clRed);
    EXPECT_EQ(colorAfter("<$no>"), clRed);
    EXPECT_EQ(colorAfter("<yellow>"), clYellow);
    EXPECT_EQ(colorAfter("<PURPLE>"), clPurple);
    // There is one saved colour and no stack: purple saved yellow over the red, and a second
    // closing tag gives yellow again.
    EXPECT_EQ(colorAfter("</C>"), clYellow);
    EXPECT_EQ(colorAfter("</C>"), clYellow);

    ApplyMarkupTag("<b>", state);
    ApplyMarkupTag("<I>", state);
    EXPECT_TRUE(state.font.italic());
    EXPECT_FALSE(state.font.bold());
}

TEST(Markup, WrapsBetweenCharactersAndEndsWhenNothingFits)
{
    const QFontMetrics metrics(MakeFont());
    QString run = "中文换行";
    // Two characters need 24 of the 30 pixels and a third would need 36. The line is taken out of
    // run, which keeps the other two.
    EXPECT_EQ(TakeLine(run, metrics, 5 * 6, true), "中文");
    EXPECT_EQ(TakeLine(run, metrics, 3, false), "");

    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    // One pixel is left on the first line, so nothing is drawn there. The two characters then take
    // a line each, although 12 is wider than the limit of 3, and the pen ends behind the last one.
    MarkupState state{.pen = {2, 0}, .right = 3, .lineSpacing = 4, .font = MakeFont()};
    DrawMarkupRun(painter, run, state);
    EXPECT_EQ(state.pen, QPoint(12, 2 * (metrics.height() + 4)));
}

TEST(HtmlLabel, SizesItselfByItsCurrentCaptionAndKeepsItsRightEdge)
{
    QWidget form;
    TQ7HTMLLabel label(&form);
    label.setFont(MakeFont());
    label.setAlignment(Qt::AlignRight);
    label.setGeometry(100, 5, 100, 20);
    label.SetCaption("<RED>交易商</C><BR>a<BR>b");
    // Three characters make 36, and the right edge stays at 200. Three lines have two gaps of 4.
    EXPECT_EQ(label.geometry(), QRect(164, 5, 36, 3 * label.fontMetrics().height() + 8));
}

TEST(HtmlLabel, BlinkingHidesOnlyTheText)
{
    TQ7HTMLLabel label;
    label.setFont(MakeFont());
    label.SetCaption("尊敬的<RED>0001</C>号<B>交易商</F>：<BR>  <U>您好</F>，<$FF8000>欢迎</C>使用<GREEN>本系统</C>。");
    SaveScreen(&label, "html_label");
    const auto isBlank = [&] {
        const QImage picture = label.grab().toImage();
        QImage blank = picture;
        blank.fill(label.palette().color(QPalette::Window));
        return picture == blank;
    };
    EXPECT_FALSE(isBlank());
    label.SetBlinking(true);
    EXPECT_TRUE(isBlank());
}

} // namespace
