/*
 * Places and draws the pictures of a card: a fixed image, an entry of the image list and a button
 * with four states. Each GetBounds hands the picture's own size to PlacePicture, and Draw then
 * paints unscaled from the top left of DrawnRect(). CardImagePath resolves where a picture file
 * lies.
 */
#include "controls/cards/virtual_pictures.h"

#include "controls/drawing/png_image_list.h"
#include "platform/files.h"
#include "platform/library.h"

#include <QPainter>

namespace {

QRect Place(const TVirtualComponent& component, QSize size, const QRect& given)
{
    return PlacePicture(size, given, component.Properties().align, component.Properties().bounds.topLeft());
}

} // namespace

QRect PlacePicture(QSize size, const QRect& given, TAlign align, QPoint position)
{
    // The position is taken as it stands and is not offset by `given`.
    if (align == TAlign::None)
        return {position, size};

    const QSize spare = given.size() - size;
    // Right and bottom leave one pixel free at the edge: a picture 30 wide in 100 starts at 69 and
    // ends at 98. An axis that the alignment does not name is centred.
    const int x = align == TAlign::Left ? 0 : align == TAlign::Right ? spare.width() - 1 : spare.width() / 2;
    const int y = align == TAlign::Top ? 0 : align == TAlign::Bottom ? spare.height() - 1 : spare.height() / 2;
    return {given.topLeft() + QPoint(x, y), size};
}

QString CardImagePath(const QString& folder, const QString& file)
{
    // A folder of fewer than three characters is ignored, which also keeps the index 1 below in
    // range.
    if (folder.size() < 3)
        return ResolvePath(LibraryFolder() + file);
    const bool absolute = folder[1] == u':' || folder[0] == u'/';
    return ResolvePath((absolute ? QString() : LibraryFolder()) + IncludeBackslash(folder) + file);
}

TVirtualImage::TVirtualImage(ComponentProperties properties, const QImage& picture)
    : TVirtualComponent(std::move(properties))
    , picture_(TransparentPng(picture))
{
}

QRect TVirtualImage::GetBounds(const QRect& given, const CardContext&)
{
    return Place(*this, picture_.size(), given);
}

void TVirtualImage::Draw(QPainter& painter, const CardContext&) const
{
    painter.drawImage(DrawnRect().topLeft(), picture_);
}

QRect TVirtualIcon::GetBounds(const QRect& given, const CardContext& context)
{
    return context.images && Look().imageIndex >= 0 ? Place(*this, context.images->Size(), given) : QRect();
}

void TVirtualIcon::Draw(QPainter& painter, const CardContext& context) const
{
    // Needs an image list and an index of 0 or more; GetBounds gives an empty rectangle otherwise.
    context.images->Draw(painter, Look().imageIndex, DrawnRect().topLeft(), Look().enabled);
}

TVirtualImageButton::TVirtualImageButton(ComponentProperties properties, ButtonPictures pictures)
    : TVirtualComponent(std::move(properties))
    , pictures_(std::move(pictures))
{
    pictures_.disabled = TransparentPng(pictures_.disabled);
}

QRect TVirtualImageButton::GetBounds(const QRect& given, const CardContext& context)
{
    // `up` is the fallback for every state, so without it there is nothing to place. The size is
    // that of the picture for the current state.
    return pictures_.up.isNull() ? QRect() : Place(*this, Picture(context).size(), given);
}

void TVirtualImageButton::Draw(QPainter& painter, const CardContext& context) const
{
    const int shift = context.hot == this && context.pressed ? 1 : 0;
    painter.drawImage(DrawnRect().topLeft() + QPoint(shift, shift), Picture(context));
}

const QImage& TVirtualImageButton::Picture(const CardContext& context) const
{
    // Disabled goes before hot and pressed. A missing picture falls back to `up` directly: a
    // pressed button without `down` shows `up`, even if it has `hot`.
    const QImage* picture = &pictures_.up;
    if (!Look().enabled)
        picture = &pictures_.disabled;
    else if (context.hot == this)
        picture = context.pressed ? &pictures_.down : &pictures_.hot;
    return picture->isNull() ? pictures_.up : *picture;
}
