/*
 * Fills icon lists with plain 16 by 16 images, so that one pixel tells the result of masking,
 * greying or blending. The later tests follow how items keep their names and when OnChange is
 * sent.
 */
#include "tests/support/testing.h"

#include "controls/drawing/png_image_list.h"

#include <QPainter>
#include <QSignalSpy>

namespace {

QImage Plain(QColor color)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(PngImageList, MasksGiveTheAlpha)
{
    TQ7PngImageList list;
    EXPECT_EQ(list.Add({}), -1);
    list.Add(Plain(Qt::red));
    list.Add(Plain(Qt::red), Plain(Qt::white));
    list.Add(Plain(Qt::red), Plain(Qt::black));
    list.AddMasked(Plain(Qt::red), clRed);
    // Index 4 shows that the empty image took no place. The mask colour clears matching pixels:
    // red disappears under clRed and stays opaque under clBlue.
    EXPECT_EQ(list.AddMasked(Plain(Qt::red), clBlue), 4);

    std::vector<int> alphas;
    for (const auto& item : list.PngImages())
        alphas.push_back(qAlpha(item.pngImage.pixel(0, 0)));
    EXPECT_THAT(alphas, testing::ElementsAre(255, 255, 0, 0, 255));
}

TEST(PngImageList, DisabledIconsAreGreyWhileEnabledDrawingKeepsItsColour)
{
    TQ7PngImageList list;
    list.Add(Plain(Qt::red));
    list.SetPngOptions({.grayscaleOnDisabled = true});
    list.SetEnabledImages(false);
    EXPECT_EQ(list.Icon(0).pixmap(16).toImage().pixel(0, 0), qRgb(76, 76, 76)); // 76.5 goes to the even neighbour.

    QImage canvas = Plain(Qt::white);
    QPainter painter(&canvas);
    // Draw paints in colour here even though the list's images are set to disabled; that setting
    // shows in Icon.
    list.Draw(painter, 0, {});
    EXPECT_EQ(canvas.pixelColor(0, 0), Qt::red);
    // The second argument takes opacity away: 255 - 127 = 128.
    EXPECT_EQ(qAlpha(BlendPng(Plain(Qt::red), 127).pixel(0, 0)), 128);
}

TEST(PngImageList, MovesItemsIgnoresBadIndexesAndEmptiesOnAnotherSize)
{
    TQ7PngImageList list;
    for (const QColor color : {Qt::red, Qt::green, Qt::blue})
        list.Add(Plain(color));
    const QSignalSpy changes(&list, &TQ7PngImageList::OnChange);
    // Neither an index past the end nor the width already set may send OnChange.
    list.Delete(3);
    list.SetWidth(16);
    EXPECT_EQ(changes.count(), 0);

    list.Move(0, 2);
    EXPECT_EQ(list.PngImages()[0].name, "PngImage1");
    EXPECT_EQ(list.Picture(2).pixelColor(0, 0), Qt::red);
    // Adding a list to itself must stop at the three items it had at the start. The whole batch
    // sends one change, the second after the move.
    list.AddImages(list);
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(changes.count(), 2);

    list.SetWidth(24);
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
