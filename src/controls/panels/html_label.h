#pragma once

#include <QLabel>

/// A label whose caption carries the tags of `DrawMarkupText`.
///
/// Its colours are the palette's, it is opaque with `autoFillBackground`, and the vertical half of its alignment
/// places the text. The caption is never read as Qt's rich text.
class TQ7HTMLLabel : public QLabel {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "WordsThenLines")
    Q_PROPERTY(QString Caption READ text WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Blinking READ Blinking WRITE SetBlinking)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)

public:
    explicit TQ7HTMLLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString PlainText() const;

    /// Outside a layout, the label takes the size of its text.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    /// While this is on, the caption is not drawn.
    bool Blinking() const { return blinking_; }
    void SetBlinking(bool blinking);

    /// The extra pixels between lines.
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize Measure(int width) const;
    void AdjustBounds();

    int spacing_ = 4;
    bool autoSize_ = true;
    bool blinking_ = false;
};
