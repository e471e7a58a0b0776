#pragma once

#include <QCommonStyle>
#include <QImage>
#include <QMargins>

class QAbstractScrollArea;
class QStyleOptionSlider;

/// The five strips from which scroll bars are drawn.
struct TScrollBarRes {
    QImage arrows;
    QImage horizontalTrack;
    QImage verticalTrack;
    QImage horizontalThumb;
    QImage verticalThumb;
    bool loaded = false;

    /// A missing or damaged file leaves its strip as it was.
    void LoadFromPath(const QString& folder);
};

TScrollBarRes& GetScrollBarRes();

/// Skins the control's vertical bar, when any strip has been loaded.
void AttachSkinScrollBar(QAbstractScrollArea* control);

/// Draws frame `number` (from 1) of `count` into `target`, stretched between the margins that fit.
void DrawSkinFrame(QPainter& painter, const QImage& strip, int count, int number, const QRect& target,
                   QMargins margins = {});

/// The skin of a control's vertical scroll bar. It is a style, so the bar reacts exactly where it is drawn.
class TSkinScrollBar : public QCommonStyle {
    Q_OBJECT

public:
    explicit TSkinScrollBar(QObject* owner, Qt::Orientation orientation = Qt::Vertical);

    void AttachTo(QAbstractScrollArea* control);

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    void DrawThumb(QPainter& painter, const QStyleOptionSlider& option, const QRect& thumb) const;

    Qt::Orientation orientation_;
};

/// The same for the horizontal bar.
class TSkinScrollBarH : public TSkinScrollBar {
    Q_OBJECT

public:
    explicit TSkinScrollBarH(QObject* owner)
        : TSkinScrollBar(owner, Qt::Horizontal)
    {
    }
};
