#pragma once

#include "controls/cards/conditions.h"

#include <QRect>

#include <optional>

class QPainter;
class TQ7PngImageList;
class TVirtualComponent;

enum class TAlign { None, Top, Bottom, Left, Right, Client };

/// What a template says about any component.
struct ComponentProperties {
    QString name;
    QString field; ///< The row's field that gives the caption.
    TAlign align = TAlign::Client;
    QRect bounds{0, 0, 75, 18};
    Qt::CursorShape cursor = Qt::ArrowCursor;
    ComponentLook look; ///< Where the evaluation of every row starts.
    TConditions conditions;
};

/// What the grid adds to a row while it is laid out and painted.
struct CardContext {
    const TQ7PngImageList* images = nullptr;
    QStringList highlightWords;
    Color highlightColor = clYellow;
    const TVirtualComponent* hot = nullptr; ///< The component of this row that is under the mouse.
    bool pressed = false;
};

/// A drawn piece of a card. All rows share one tree of them: `SetData`, then `Arrange`, make it stand for one row,
/// which `Paint` draws and `HitTest` examines.
class TVirtualComponent {
public:
    explicit TVirtualComponent(ComponentProperties properties);
    virtual ~TVirtualComponent() = default;
    Q_DISABLE_COPY_MOVE(TVirtualComponent)

    const ComponentProperties& Properties() const { return properties_; }
    const ComponentLook& Look() const { return look_; }
    const QRect& DrawnRect() const { return drawn_; } ///< Empty when there is nothing to draw.

    /// False when a condition cannot convert a value: the row cannot be shown.
    virtual bool SetData(const RowFields& row);
    void Arrange(const QRect& given, const CardContext& context);
    void Paint(QPainter& painter, const CardContext& context) const;

    /// The first enabled component drawn at the point, or none.
    virtual const TVirtualComponent* HitTest(QPoint point) const;

    /// The size that a stack panel of that area gives it.
    virtual QSize SlotSize(const QRect& area) const;

    /// Adds the texts by which a search finds the row.
    virtual void CollectSearchTexts(const RowFields& row, QStringList& texts) const;

protected:
    virtual QRect GetBounds(const QRect& given, const CardContext& context) = 0;
    virtual void Draw(QPainter& painter, const CardContext& context) const = 0;

    /// How a field's value stands in for its placeholder.
    virtual QString FormatValue(const QString& value) const { return value; }

    /// None when a condition cannot convert a value.
    std::optional<ComponentLook> Evaluate(const RowFields& row, TConditions::Scope scope) const;

private:
    QString FillPlaceholders(const QString& caption, const RowFields& row) const;

    ComponentProperties properties_;
    ComponentLook look_;
    QRect drawn_;
};
