#pragma once

#include "controls/drawing/widget_look.h"
#include "controls/input/dialog_keys.h"

#include <QImage>

#include <optional>

/// A button drawn from a strip of up to four images: normal, under the mouse, pressed and disabled. Buttons of one
/// parent that share a group index other than 0 stay down, one at a time.
class THbImage : public QWidget, public DialogKeyTarget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    static constexpr int MAX_GLYPHS = 4;

    explicit THbImage(QWidget* parent = nullptr);

    /// Also guesses the number of images: four, unless the strip is square or its width does not divide by four.
    void SetGlyph(const QImage& strip);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);
    void SetAutoSize(bool autoSize); ///< The button takes the size of one image.

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption) { SetAndRepaint(this, caption_, caption); }
    void SetColor(Color color) { SetAndRepaint(this, color_, color); }
    void SetTransparent(bool transparent) { SetAndRepaint(this, transparent_, transparent); }

    /// Stretching keeps edges of `LimitWidth` pixels as they are.
    void SetStretch(bool stretch) { SetAndRepaint(this, stretch_, stretch); }
    void SetLimitWidth(int width) { SetAndRepaint(this, limitWidth_, width); }

    // The frame of a button without a picture.
    void SetVisibleBorder(bool visible) { SetAndRepaint(this, visibleBorder_, visible); }
    void SetBorderColor(Color color) { SetAndRepaint(this, borderColor_, color); }
    void SetRoundCorner(bool round) { SetAndRepaint(this, roundCorner_, round); }
    void SetCornerWidth(int width) { SetAndRepaint(this, cornerWidth_, width); }

    void SetDefault(bool isDefault) { default_ = isDefault; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    void SetModalResult(int result) { modalResult_ = result; }

    bool Down() const { return down_; }
    void SetDown(bool down);
    void SetGroupIndex(int index);
    void SetAllowAllUp(bool allow);

    void Click();

    QSize sizeHint() const override;
    bool DialogKey(int key) override;
    bool DialogChar(QChar character) override;

signals:
    void OnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize ImageSize() const { return {glyph_.width() / numGlyphs_, glyph_.height()}; }
    bool LooksPressed() const { return isEnabled() && (down_ || (pressed_ && hot_)); }
    int ImageIndex() const;
    void Remeasure();
    void TellGroup();
    void PaintFrame(QPainter& painter) const;
    void PaintImage(QPainter& painter) const;

    QImage glyph_;
    QString caption_;
    int numGlyphs_ = 1;
    int limitWidth_ = 3;
    int cornerWidth_ = 6;
    int modalResult_ = 0;
    int groupIndex_ = 0;
    std::optional<Color> color_; ///< The parent's until it is set.
    Color borderColor_ = clBlack;
    bool autoSize_ = false;
    bool transparent_ = false;
    bool stretch_ = false;
    bool visibleBorder_ = true;
    bool roundCorner_ = false;
    bool default_ = false;
    bool cancel_ = false;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool hot_ = false;
    bool pressed_ = false;
};
