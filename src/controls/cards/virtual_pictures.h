#pragma once

#include "controls/cards/virtual_component.h"

#include <QImage>

/// Where a picture of that size lies in the given rectangle. `position` counts for `TAlign::None` only.
QRect PlacePicture(QSize size, const QRect& given, TAlign align, QPoint position);

/// The path of a template's picture. A folder that is not absolute lies beside the library.
QString CardImagePath(const QString& folder, const QString& file);

class TVirtualImage : public TVirtualComponent {
public:
    TVirtualImage(ComponentProperties properties, const QImage& picture);

protected:
    QRect GetBounds(const QRect& given, const CardContext& context) override;
    void Draw(QPainter& painter, const CardContext& context) const override;

private:
    QImage picture_;
};

/// A picture of the grid's image list.
class TVirtualIcon : public TVirtualComponent {
public:
    using TVirtualComponent::TVirtualComponent;

protected:
    QRect GetBounds(const QRect& given, const CardContext& context) override;
    void Draw(QPainter& painter, const CardContext& context) const override;
};

/// Any but `up` may be missing.
struct ButtonPictures {
    QImage up;
    QImage down;
    QImage hot;
    QImage disabled;
};

class TVirtualImageButton : public TVirtualComponent {
public:
    TVirtualImageButton(ComponentProperties properties, ButtonPictures pictures);

protected:
    QRect GetBounds(const QRect& given, const CardContext& context) override;
    void Draw(QPainter& painter, const CardContext& context) const override;

private:
    const QImage& Picture(const CardContext& context) const;

    ButtonPictures pictures_;
};
