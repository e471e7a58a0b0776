#include "tests/support/testing.h"

#include "controls/cards/card_markup.h"
#include "controls/cards/virtual_containers.h"
#include "controls/cards/virtual_label.h"
#include "controls/cards/virtual_pictures.h"
#include "platform/error.h"

#include <QPainter>

namespace {

RowFields Row(QString text)
{
    return RowFields(text.replace(u'|', ROW_SEPARATOR));
}

ComponentProperties With(std::initializer_list<TConditionItem> conditions, ComponentProperties properties = {})
{
    for (const TConditionItem& condition : conditions)
        properties.conditions.Add(condition);
    return properties;
}

const TVirtualComponent& AddLabel(TVirtualContainer& parent, ComponentProperties properties, LabelProperties label = {})
{
    parent.AddComponent(std::make_unique<TVirtualLabel>(std::move(properties), std::move(label)));
    return *parent.Children().back();
}

TEST(Conditions, CompareAsNumbersOnlyWhereTheyAskForIt)
{
    using enum TValueType;
    const std::tuple<const char*, const char*, TValueType, const char*, bool> cases[] = {
        {"10", ">", Data, "9", true},        {"10", ">", Text, "9", false},    {"5.00", "=", Data, "5", true},
        {"5.00", "<>", Data, "5", true},     {"", "<", Data, "x", true},       {"7", "<=", Data, "{other}", true},
        {"a", "=", Text, "A", false},        {"2", "IN", Text, "1,2,3", true}, {"4", "in", Data, "1,2,3", false},
        {"12", "not in", Text, "1,2", true},
    };
    for (const auto& [left, symbol, type, right, holds] : cases) {
        TVirtualLabel label(With({{"V", symbol, type, right, TPropertyKind::Visible, "True"}}), {});
        label.SetData(Row(QString("v=%1|OTHER=7").arg(left)));
        EXPECT_EQ(label.Look().visible, holds) << left << symbol << right;
    }
}

TEST(Conditions, RefuseBadSymbolsEmptyDataAndNonNumbers)
{
    EXPECT_THAT([] { With({{.symbol = "LIKE", .data = "1"}}); },
                testing::ThrowsMessage<Error>("条件 (like) 设置有误, 只能使用 [> >= < <= = <> in not in] 中的一个!"));
    EXPECT_THROW(With({{.symbol = "="}}), Error);
}

TEST(Conditions, PassOverARowWhoseValuesCannotBeReadWithoutRaising)
{
    // A grid evaluates its rows on every repaint, so a value that cannot be read must cost no exception.
    TVirtualLabel label(With({{"V", ">", TValueType::Data, "0", TPropertyKind::Enable, "1"},
                              {"V", ">", TValueType::Data, "0", TPropertyKind::Color, "notacolour"}}),
                        {});
    EXPECT_FALSE(label.SetData(Row("V=none")));
    EXPECT_FALSE(label.SetData(Row("V=1")));
    EXPECT_TRUE(label.SetData(Row("V=-1")));
    EXPECT_FALSE(label.Look().enabled);
}

TEST(Conditions, LeaveNothingBehindForTheNextRow)
{
    TVirtualLabel label(With({{"V", "=", TValueType::Text, "1", TPropertyKind::FontColor, "clRed"},
                              {"", "=", TValueType::Text, "1", TPropertyKind::Text, "{A}{B}{"}},
                             {.look = {.caption = "unused"}}),
                        {});
    label.SetData(Row("V=1|A={A}|B=b=c"));
    EXPECT_EQ(label.Look().font.color, clRed);
    EXPECT_EQ(label.Look().caption, "{A}b=c{");
    label.SetData(Row("V=2"));
    EXPECT_EQ(label.Look().font.color, clGray);
    EXPECT_EQ(label.Look().caption, "");
}

TEST(CardLabel, FormatsOnlyValuesThatFit)
{
    const char* cases[][3] = {
        {" yyyy-mm-dd", "20260105", "2026-01-05"},
        {"YYYY-MM-DD", "长期有效", "长期有效"},
        {"HH:MM:SS", "093000", "09:30:00"},
        {"HH:MM:SS", "93000", "93000"},
        {"%d手", "12", "12手"},
        {"%d手", "1.5", "1.5"},
        {",0.00", "1234.5", "1,234.50"},
        {"0.00", "--", "--"},
    };
    for (const auto& [format, value, expected] : cases)
        EXPECT_EQ(FormatLabelValue(format, value), expected);
}

TEST(CardLabel, KeywordsAreTracedToTheirOwnCharacters)
{
    const std::tuple<const char*, QStringList, const char*> cases[] = {
        {"中国银行", {"GY"}, "中[国银]行"},
        {"《⑩号》中国", {"ZG"}, "《⑩号》[中国]"},
        {"abc中国", {"AB", "国"}, "[ab]c中[国]"},
        {"<B>北京", {"B"}, "<B>[北]京"},
    };
    for (const auto& [caption, words, expected] : cases) {
        QString marked;
        for (const MarkupPiece& piece : MarkKeywords(ScanMarkup(caption), words))
            marked += piece.text;
        EXPECT_EQ(marked.replace("<KEY>", "[").replace("</KEY>", "]"), expected);
    }
}

TEST(CardLabel, PlainTextKeepsItsAngleBracketsDuringASearch)
{
    const auto picture = [](const QString& caption, const QStringList& words) {
        QImage image(100, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TVirtualLabel label({.look = {.caption = caption}}, {});
        const CardContext context{.highlightWords = words, .highlightColor = clWhite};
        label.Arrange(image.rect(), context);
        label.Paint(painter, context);
        painter.end();
        return image;
    };
    EXPECT_EQ(picture("1<b>2", {"1"}), picture("1<b>2", {}));
}

TEST(CardLayout, PicturesLieByTheirAlignment)
{
    const std::pair<TAlign, QPoint> cases[] = {{TAlign::Top, {55, 20}},    {TAlign::Bottom, {55, 59}},
                                               {TAlign::Left, {10, 40}},   {TAlign::Right, {99, 40}},
                                               {TAlign::Client, {55, 40}}, {TAlign::None, {3, 4}}};
    for (const auto& [align, corner] : cases)
        EXPECT_EQ(PlacePicture({10, 10}, {10, 20, 100, 50}, align, {3, 4}).topLeft(), corner);
}

TEST(CardLayout, AStackMeasuresEachRowAndSkipsHiddenChildren)
{
    TVirtualStackPanel stack({}, Qt::Horizontal);
    AddLabel(stack, With({{"A", "<>", TValueType::Text, "hide", TPropertyKind::Visible, "1"}}, {.field = "A"}));
    const TVirtualComponent& second = AddLabel(stack, {.look = {.caption = "b"}});
    for (const auto& [row, left] : {std::pair{"A=1234", 24}, {"A=12", 12}, {"A=hide", 0}}) {
        stack.SetData(Row(row));
        stack.Arrange({0, 0, 200, 20}, {});
        EXPECT_EQ(second.DrawnRect().x(), left);
        EXPECT_EQ(stack.HitTest({left + 2, 10}), &second);
        EXPECT_EQ(stack.HitTest({150, 10}), nullptr);
    }
}

TEST(CardLayout, AStackWithoutAHeightStillShowsItsChildren)
{
    TVirtualStackPanel stack({});
    const TVirtualComponent& label = AddLabel(stack, {.look = {.caption = "ab", .transparent = false}});
    stack.Arrange({0, 0, 40, 0}, {});
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    stack.Paint(painter, {});
    EXPECT_EQ(image.pixelColor(label.DrawnRect().topLeft()), Qt::red);
    EXPECT_EQ(stack.HitTest({20, 5}), &label);
}

TEST(CardLayout, AGridSharesTheRestAndDropsChildrenWithoutACell)
{
    TVirtualGridLayout grid({}, {2, {50, 0}}, {0});
    const ComponentProperties text{.look = {.caption = "ab"}};
    AddLabel(grid, {.look = {.visible = false}});
    const TVirtualComponent& second = AddLabel(grid, text, {.alignment = Qt::AlignRight});
    const TVirtualComponent& third = AddLabel(grid, text);
    grid.Arrange({0, 0, 200, 30}, {});
    EXPECT_EQ(second.DrawnRect().x(), 199 - 12);
    EXPECT_TRUE(third.DrawnRect().isEmpty());
}

} // namespace
