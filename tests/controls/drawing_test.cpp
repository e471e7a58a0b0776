/*
 * Checks drawing helpers pixel by pixel on a 16 by 16 image, and colour arithmetic by value. The
 * fixture keeps one painter open on the image and starts from green, which reads back as clLime,
 * so an untouched pixel can be told from a painted one. Colours are compared as numbers with red
 * in the low byte, so 0x0000A0 is a red of 160.
 */
#include "tests/support/testing.h"

#include "controls/drawing/arrows.h"
#include "controls/drawing/colors.h"
#include "controls/drawing/frames.h"
#include "controls/drawing/glyph.h"
#include "controls/drawing/gradient.h"

#include <QPainter>

namespace {

class Drawing : public testing::Test {
protected:
    Drawing() { Wipe(); }

    void Wipe() { painter.fillRect(image.rect(), Qt::green); }
    Color At(int x, int y) const { return FromQColor(image.pixelColor(x, y)); }

    // Declared before the painter, which works on it and must be destroyed first.
    QImage image{16, 16, QImage::Format_RGB32};
    QPainter painter{&image};
};

// clNone leaves out the left and top lines but not their room: 10 - 1 - 1 = 8 wide and 10 - 1 = 9
// high. The bottom was not asked for, so (5,9) stays green while (9,9), the end of the right line,
// is red.
TEST_F(Drawing, SidesWithoutAColourStillShrinkTheRectangle)
{
    EXPECT_EQ(DrawSides(painter, {0, 0, 10, 10}, clNone, clRed, sdLeft | sdRight | sdTop), QRect(1, 1, 8, 9));
    EXPECT_EQ(At(0, 5), clLime);
    EXPECT_EQ(At(9, 9), clRed);
    EXPECT_EQ(At(9, 10), clLime);
    EXPECT_EQ(At(5, 9), clLime);
}

TEST_F(Drawing, EmptyRectanglesDrawNothing)
{
    const QImage before = image.copy();
    DrawBorder(painter, {4, 4, 0, 5}, clRed);
    DrawDottedFrame(painter, {4, 4, 5, 0});
    PaintGradientBasic(painter, {4, 4, 0, 5}, TBasicGradientDirection::gdDiagonalUp, clRed, clBlue);
    EXPECT_EQ(image, before);
}

TEST_F(Drawing, ArrowsFillTheirTrianglesWithoutTheRightAndBottomEdges)
{
    const std::pair<ArrowDirection, QPolygonF> cases[] = {
        {ArrowDirection::Up, QPolygonF({{0, -3}, {4, 2}, {-4, 2}})},
        {ArrowDirection::Down, QPolygonF({{0, 3}, {-3, -1}, {4, -1}})},
        {ArrowDirection::Left, QPolygonF({{-2, 0}, {2, -4}, {2, 4}})},
        {ArrowDirection::Right, QPolygonF({{2, 0}, {-2, 4}, {-2, -4}})},
    };
    for (const auto& [direction, triangle] : cases) {
        Wipe();
        DrawArrow(painter, image.rect(), true, false, direction);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Takes the pixel relative to (8,7) and moves it slightly right and down, so that
                // points on a left or top edge count as inside and those on a right or bottom edge
                // as outside. For the Up arrow, y = 9 gives 2.001, just past the base at 2.
                const bool inside = triangle.containsPoint(QPointF(x - 8 + 0.01, y - 7 + 0.001), Qt::OddEvenFill);
                EXPECT_EQ(At(x, y) == clBlack, inside) << int(direction) << ": " << x << "," << y;
            }
        }
    }
}

// 160 over 16 rows makes steps of 10, counted from the stop colour: row 15 is 0, row 14 is 10 and
// row 0 is 150, one step short of 160. Four steps make bands of four rows 40 apart, so row 12 is
// still 0 and row 11 is 40.
TEST_F(Drawing, LinearGradientsStepFromTheStopColourAndEndAStepShort)
{
    PaintGradient(painter, image.rect(), gdHorizontalEnd, 0x0000A0, clBlack);
    EXPECT_EQ(At(3, 15), 0u);
    EXPECT_EQ(At(3, 14), 10u);
    EXPECT_EQ(At(3, 0), 150u);

    PaintGradient(painter, image.rect(), gdHorizontalEnd, 0x0000A0, clBlack, 4);
    EXPECT_EQ(At(3, 12), 0u);
    EXPECT_EQ(At(3, 11), 40u);

    // Number 4 of the basic directions is the vertical one, not a box.
    PaintGradientBasic(painter, image.rect(), TBasicGradientDirection{4}, 0x0000A0, clBlack);
    EXPECT_EQ(At(0, 7), 150u);
    EXPECT_EQ(At(15, 7), 0u);
}

TEST_F(Drawing, EachDirectionPutsItsColoursInPlaceAndCoversAnySize)
{
    const struct {
        TGradientDirection direction;
        QPoint start;
        QPoint stop;
    } cases[] = {
        {gdDiagonalUp, {0, 15}, {15, 0}},      {gdDiagonalDown, {0, 0}, {15, 15}}, {gdHorizontalEnd, {8, 0}, {8, 15}},
        {gdHorizontalCenter, {8, 15}, {0, 8}}, {gdHorizontalBox, {0, 8}, {4, 8}},  {gdVerticalEnd, {0, 8}, {15, 8}},
        {gdVerticalCenter, {15, 8}, {8, 0}},   {gdVerticalBox, {8, 0}, {8, 4}},    {gdSquareBox, {15, 15}, {8, 8}},
        {gdBigSquareBox, {0, 0}, {4, 11}},
    };
    for (const auto& [direction, start, stop] : cases) {
        SCOPED_TRACE(direction);
        PaintGradient(painter, image.rect(), direction, clRed, clBlack);
        EXPECT_GT(At(start.x(), start.y()), 185u);
        EXPECT_LT(At(stop.x(), stop.y()), 30u);
        for (const QSize size : {QSize(1, 1), QSize(2, 7), QSize(5, 1)}) {
            Wipe();
            PaintGradient(painter, {{}, size}, direction, clRed, clBlack);
            // Shades of red are at most clRed as a number, while the green left by Wipe() is
            // larger, so this shows that the last pixel was painted over.
            EXPECT_LE(At(size.width() - 1, size.height() - 1), clRed);
            EXPECT_EQ(At(size.width(), size.height()), clLime);
        }
    }
}

TEST_F(Drawing, GlyphShowsItsDisabledCellThroughItsCornerColour)
{
    QImage cells(8, 4, QImage::Format_RGB32);
    cells.fill(Qt::magenta);
    // Pixel (5,1) is (1,1) of the second 4 by 4 cell and lands on (3,3). The magenta of the corner
    // is not drawn, so (2,2) stays green.
    cells.setPixelColor(5, 1, Qt::blue);
    Glyph glyph;
    glyph.SetImage(cells);
    glyph.Draw(painter, {2, 2, 4, 4}, false);
    EXPECT_EQ(At(3, 3), clBlue);
    EXPECT_EQ(At(2, 2), clLime);

    for (const auto& [width, count] : {std::pair(64, 4), {30, 4}, {80, 1}}) {
        glyph.SetImage(QImage(width, 16, QImage::Format_RGB32));
        EXPECT_EQ(glyph.Cells(), count) << width;
    }
}

TEST(Colors, HueSaturationAndLuminanceRunTo240)
{
    // Hue is scaled from 360 degrees to 240: fuchsia at 300 gives 200 and teal at 180 gives 120.
    EXPECT_EQ(ColorToHSL(clRed), (HslParts{0, 240, 120}));
    EXPECT_EQ(ColorToHSL(clFuchsia), (HslParts{200, 240, 120}));
    EXPECT_EQ(ColorToHSL(clTeal), (HslParts{120, 240, 60}));
    EXPECT_EQ(ColorToHSL(clWindow), (HslParts{0, 0, 240}));
    EXPECT_TRUE(ColorsAlike(clBlack, 0x101010));
    EXPECT_FALSE(ColorsAlike(clRed, clBlue));
}

} // namespace
