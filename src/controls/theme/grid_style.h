#pragma once

#include <QProxyStyle>

class QStyleOptionSlider;

/// The flat look of grids in the theme's colours: border, headers, sorting marks, buttons and scroll bars.
/// A header section is filled with its palette's `Button` colour.
class GridStyle : public QProxyStyle {
public:
    explicit GridStyle(QObject* parent);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    void DrawScrollBar(const QStyleOptionSlider& option, QPainter& painter, const QWidget* widget) const;
};

/// Gives the look to `grid` and to the widgets that are inside it now. Calling it again reuses the style.
void ApplyGridStyle(QWidget* grid);

/// The line along the top of a grid's footer.
void DrawFooterSeparator(QPainter& painter, const QRect& footer);
