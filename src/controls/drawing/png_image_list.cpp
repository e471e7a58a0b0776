/*
 * Keeps a list of named pictures and announces changes through `OnChange`, so that whoever shows
 * them can refresh. Pictures are converted or masked on their way in, and the disabled look is
 * worked out anew at each `Icon` or `Draw` call, never stored. The adding methods end in `Insert`,
 * which checks index and picture.
 */
#include "controls/drawing/png_image_list.h"

#include "platform/format.h"

#include <QPixmap>

#include <utility>

namespace {

QImage Masked(const QImage& picture, const QImage& mask)
{
    return mask.isNull() ? GraphicToPng(picture) : PngFromMask(picture, mask);
}

} // namespace

void TQ7PngImageList::SetSize(QSize size)
{
    // The new size is already stored when `Clear` notifies, so listeners read the new one.
    if (std::exchange(size_, size) != size)
        Clear();
}

void TQ7PngImageList::SetEnabledImages(bool enabled)
{
    if (std::exchange(enabledImages_, enabled) != enabled)
        emit OnChange();
}

void TQ7PngImageList::SetPngOptions(TPngOptions options)
{
    if (std::exchange(pngOptions_, options) != options)
        emit OnChange();
}

void TQ7PngImageList::SetPngImages(TQ7PngImageCollectionItems items)
{
    items_ = std::move(items);
    emit OnChange();
}

void TQ7PngImageList::AssignTo(TQ7PngImageList& destination) const
{
    // Written directly, because `SetSize` would empty the destination and notify on its own.
    // `SetPngImages` then notifies once, when everything is in place. The destination keeps its
    // own `pngOptions_`.
    destination.size_ = size_;
    destination.enabledImages_ = enabledImages_;
    destination.SetPngImages(items_);
}

QImage TQ7PngImageList::Picture(int index) const
{
    return Contains(index) ? items_[index].pngImage : QImage();
}

QIcon TQ7PngImageList::Icon(int index) const
{
    if (!Contains(index))
        return {};
    // Default options leave the picture unchanged.
    return QPixmap::fromImage(DisabledPng(Picture(index), enabledImages_ ? TPngOptions() : pngOptions_));
}

void TQ7PngImageList::Draw(QPainter& painter, int index, QPoint position, bool enabled) const
{
    // Depends on the `enabled` argument, not on `enabledImages_`. A picture of another size is
    // scaled to `size_`.
    if (Contains(index))
        PaintPng(painter, Picture(index), {position, size_}, enabled ? TPngOptions() : pngOptions_);
}

int TQ7PngImageList::Add(const QImage& picture, const QImage& mask)
{
    // Read before the insertion, when it is still the index that the new item will get. That index
    // is always valid, so only a null picture fails.
    const int index = Count();
    Insert(index, picture, mask);
    return picture.isNull() ? -1 : index;
}

void TQ7PngImageList::AddImages(const TQ7PngImageList& source)
{
    {
        // Silences the signals of the single additions. The inner block ends before the `emit`,
        // which would otherwise be blocked too.
        const QSignalBlocker oneNotification(this);
        // The count is taken once, so a list can be added to itself without running on forever.
        for (int index = 0, count = source.Count(); index < count; ++index)
            AddImage(source, index);
    }
    emit OnChange();
}

void TQ7PngImageList::Insert(int index, const QImage& picture, const QImage& mask)
{
    if (picture.isNull() || index < 0 || index > Count())
        return;
    // An index equal to `Count()` appends. The name uses the count before the insertion: the
    // fourth item is "PngImage3" wherever it is put.
    items_.insert(items_.begin() + index, {Masked(picture, mask), Format("PngImage%d", Count())});
    emit OnChange();
}

void TQ7PngImageList::Replace(int index, const QImage& picture, const QImage& mask)
{
    if (picture.isNull() || !Contains(index))
        return;
    items_[index].pngImage = Masked(picture, mask);
    emit OnChange();
}

void TQ7PngImageList::Move(int from, int to)
{
    if (!Contains(from) || !Contains(to))
        return;
    TQ7PngImageCollectionItem item = std::move(items_[from]);
    items_.erase(items_.begin() + from);
    // `to` is the final index of the item: moving 0 to 2 in A B C D gives B C A D.
    items_.insert(items_.begin() + to, std::move(item));
    emit OnChange();
}

void TQ7PngImageList::Delete(int index)
{
    if (!Contains(index))
        return;
    items_.erase(items_.begin() + index);
    emit OnChange();
}

void TQ7PngImageList::Clear()
{
    SetPngImages({});
}
