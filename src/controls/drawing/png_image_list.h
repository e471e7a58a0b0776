#pragma once

#include "controls/drawing/png_functions.h"

#include <QIcon>
#include <QObject>

#include <vector>

struct TQ7PngImageCollectionItem {
    QImage pngImage;
    QString name;
};

using TQ7PngImageCollectionItems = std::vector<TQ7PngImageCollectionItem>;

/// Pictures of one size, with alpha, that controls show by index.
///
/// A missing picture or an index without an item changes nothing; adding then gives -1.
class TQ7PngImageList : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    QSize Size() const { return size_; }
    void SetSize(QSize size); ///< Another size empties the list.
    void SetWidth(int width) { SetSize({width, Height()}); }
    void SetHeight(int height) { SetSize({Width(), height}); }

    /// While this is off, `Icon` gives the disabled look.
    bool EnabledImages() const { return enabledImages_; }
    void SetEnabledImages(bool enabled);
    TPngOptions PngOptions() const { return pngOptions_; }
    void SetPngOptions(TPngOptions options);
    const TQ7PngImageCollectionItems& PngImages() const { return items_; }
    void SetPngImages(TQ7PngImageCollectionItems items);
    void AssignTo(TQ7PngImageList& destination) const;

    int Count() const { return static_cast<int>(items_.size()); }
    QImage Picture(int index) const;
    QIcon Icon(int index) const; ///< For buttons and item views.
    void Draw(QPainter& painter, int index, QPoint position, bool enabled = true) const;

    /// Without a mask the picture keeps its own alpha.
    int Add(const QImage& picture, const QImage& mask = {});
    int AddIcon(const QIcon& icon) { return Add(GraphicToPng(icon, size_)); }
    int AddMasked(const QImage& bitmap, Color maskColor) { return Add(PngFromMaskColor(bitmap, maskColor)); }
    int AddImage(const TQ7PngImageList& source, int index) { return Add(source.Picture(index)); }
    void AddImages(const TQ7PngImageList& source);

    void Insert(int index, const QImage& picture, const QImage& mask = {});
    void InsertIcon(int index, const QIcon& icon) { Insert(index, GraphicToPng(icon, size_)); }
    void InsertMasked(int index, const QImage& bitmap, Color color) { Insert(index, PngFromMaskColor(bitmap, color)); }

    void Replace(int index, const QImage& picture, const QImage& mask = {});
    void ReplaceIcon(int index, const QIcon& icon) { Replace(index, GraphicToPng(icon, size_)); }
    void ReplaceMasked(int index, const QImage& bitmap, Color color)
    {
        Replace(index, PngFromMaskColor(bitmap, color));
    }

    void Move(int from, int to);
    void Delete(int index);
    void Clear();

signals:
    void OnChange();

private:
    bool Contains(int index) const { return index >= 0 && index < Count(); }

    TQ7PngImageCollectionItems items_;
    QSize size_{16, 16};
    TPngOptions pngOptions_{.blendOnDisabled = true};
    bool enabledImages_ = true;
};
