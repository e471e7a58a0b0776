/*
 * Gives flat widgets three colours that can be set by property name, with a repaint requested
 * through SetAndRepaint. The button and the scroll bar inherit them, and the button adds a
 * caption.
 */
#pragma once

#include "controls/drawing/widget_look.h"

/// The colours that the theme gives to the flat controls.
class FlatControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(uint FrameColor READ GetFrameColor WRITE SetFrameColor)
    Q_PROPERTY(uint ColorStart READ GetColorStart WRITE SetColorStart)
    Q_PROPERTY(uint ColorStop READ GetColorStop WRITE SetColorStop)

public:
    using QWidget::QWidget;

    Color GetFrameColor() const { return frameColor_; }
    void SetFrameColor(Color color) { SetAndRepaint(this, frameColor_, color); }
    Color GetColorStart() const { return colorStart_; }
    void SetColorStart(Color color) { SetAndRepaint(this, colorStart_, color); }
    Color GetColorStop() const { return colorStop_; }
    void SetColorStop(Color color) { SetAndRepaint(this, colorStop_, color); }

private:
    Color frameColor_ = clBtnShadow;
    Color colorStart_ = clBtnFace;
    Color colorStop_ = clBtnFace;
};

class TQ7FlatButton : public FlatControl {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "Words")
    Q_PROPERTY(QString Caption MEMBER caption_)

public:
    using FlatControl::FlatControl;

private:
    // Private and without accessors, so other classes reach it by the property name Caption.
    QString caption_;
};

// Its own Q_OBJECT gives it a separate class name, by which style sheets and findChildren can tell
// it apart.
class TQ7FlatScrollBar : public FlatControl {
    Q_OBJECT

public:
    using FlatControl::FlatControl;
};
