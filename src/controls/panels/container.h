#pragma once

#include "controls/drawing/frames.h"
#include "controls/drawing/widget_look.h"

#include <QImage>

#include <functional>
#include <optional>

/// A plain background or a stretched picture, whose frame is a contents margin on the chosen sides.
class TQ7Container : public QWidget {
    Q_OBJECT
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)

public:
    explicit TQ7Container(QWidget* parent = nullptr);

    /// The parent's until it is set.
    Color GetColor() const { return color_ ? *color_ : ParentColorOf(this, clBtnFace); }
    void SetColor(Color color) { SetAndRepaint(this, color_, color); }
    void SetPicture(const QImage& picture) { SetAndRepaint(this, picture_, picture); }

    int GetFrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int pixels);
    void SetFrameSides(TSides sides);

    QSize sizeHint() const override { return layout() ? QWidget::sizeHint() : QSize(250, 150); }

    /// Paints over the colour and the picture.
    std::function<void(QPainter& painter)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Color> color_;
    QImage picture_;
    TSides frameSides_ = ALL_SIDES;
    int frameWidth_ = 10;
};
