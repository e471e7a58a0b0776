#pragma once

#include "controls/drawing/frames.h"

#include <QWidget>

enum class PanelBorder { None, Flat, Groove };

/// A filled area with an optional caption and border. A layout keeps inside the border.
class FlatPanel : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "Words")
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)

public:
    using QWidget::QWidget;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetAlignment(Qt::Alignment alignment);

    /// `clNone` lets the parent show through.
    Color GetColor() const { return color_; }
    void SetColor(Color color);

    PanelBorder Border() const { return border_; }
    TSides BorderSides() const { return sides_; }
    void SetBorder(PanelBorder border, TSides sides = ALL_SIDES);
    void SetFlatColor(Color color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    Color color_ = clBtnFace;
    Color flatColor_ = 0xE0C8AC;
    PanelBorder border_ = PanelBorder::None;
    TSides sides_ = ALL_SIDES;
};
