#pragma once

#include "controls/cards/virtual_component.h"

#include <QLine>

#include <memory>
#include <vector>

/// Owns components and hands each row on to them. It is never hit itself, and only its descendants place children.
class TVirtualContainer : public TVirtualComponent {
public:
    using TVirtualComponent::TVirtualComponent;

    void AddComponent(std::unique_ptr<TVirtualComponent> component);
    const std::vector<std::unique_ptr<TVirtualComponent>>& Children() const { return children_; }

    /// Dotted lines between the slots, here and in every nested container.
    void SetShowLine(bool show);

    bool SetData(const RowFields& row) override;
    const TVirtualComponent* HitTest(QPoint point) const override;
    void CollectSearchTexts(const RowFields& row, QStringList& texts) const override;

protected:
    struct Layout {
        std::vector<QRect> places; ///< One for each of the first children; the rest are not drawn.
        QList<QLine> lines;
    };

    virtual Layout LayOut(const QRect& area) const;

    QRect GetBounds(const QRect& given, const CardContext& context) override;
    void Draw(QPainter& painter, const CardContext& context) const override;

private:
    std::vector<std::unique_ptr<TVirtualComponent>> children_;
    Layout layout_;
    bool showLine_ = false;
};

/// Its visible children one under the other, or side by side.
class TVirtualStackPanel : public TVirtualContainer {
public:
    explicit TVirtualStackPanel(ComponentProperties properties, Qt::Orientation orientation = Qt::Vertical);

protected:
    Layout LayOut(const QRect& area) const override;

private:
    Qt::Orientation orientation_;
};

/// The columns or the rows of a grid layout.
struct GridTracks {
    static constexpr int MAX_COUNT = 64;

    int count = 2;
    QList<int> sizes; ///< Those that are 0 or missing share what the others leave.
};

/// Its children in cells, row by row. A hidden child keeps its cell.
class TVirtualGridLayout : public TVirtualContainer {
public:
    TVirtualGridLayout(ComponentProperties properties, GridTracks columns, GridTracks rows);

protected:
    Layout LayOut(const QRect& area) const override;

private:
    GridTracks columns_;
    GridTracks rows_;
};
