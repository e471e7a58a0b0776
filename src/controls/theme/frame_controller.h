#pragma once

#include "controls/drawing/frames.h"

#include <QList>
#include <QPointer>
#include <QWidget>

/// One set of frame and background colours, written into the like-named properties of every linked control.
class TQ7FrameController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void AddControl(QWidget* control);
    void RemoveControl(QWidget* control);

    /// The controls hear of nothing in between, and of everything at the end.
    void BeginUpdate() { ++updates_; }
    void EndUpdate();

    /// Takes everything but `ChangeSides`.
    void Assign(const TQ7FrameController& source);

    Color GetColor() const { return look_.color; }
    Color GetFocusColor() const { return look_.focusColor; }
    TSides GetFrameSides() const { return look_.frameSides; }

    void SetColor(Color color);
    void SetParentColor(bool on);
    void SetFocusColor(Color color) { Set(look_.focusColor, color, "FocusColor"); }
    void SetDisabledColor(Color color) { Set(look_.disabledColor, color, "DisabledColor"); }
    void SetFlatButtonColor(Color color) { Set(look_.flatButtonColor, color, "FlatButtonColor"); }
    void SetFrameColor(Color color) { Set(look_.frameColor, color, "FrameColor"); }
    void SetFrameHotColor(Color color) { Set(look_.frameHotColor, color, "FrameHotColor"); }
    void SetFrameHotTrack(bool on);
    void SetFrameSides(TSides sides);

    /// Whether the controls are given `FrameSides`.
    void SetChangeSides(bool on);

private:
    struct Look {
        Color color = clWindow;
        Color disabledColor = clBtnFace;
        Color flatButtonColor = clBtnFace;
        Color focusColor = clWindow;
        Color frameColor = clBtnShadow;
        Color frameHotColor = clBtnShadow;
        bool frameHotTrack = false;
        TSides frameSides = ALL_SIDES;
        bool parentColor = false;
    };

    void Set(Color& field, Color color, const char* property);
    void NotifyControl(QWidget* control) const;
    void NotifyControls(const char* property, const QVariant& value) const;
    void NotifySides() const;

    Look look_;
    bool changeSides_ = true;
    int updates_ = 0;
    QList<QPointer<QWidget>> controls_;
};

/// The base of the controls that can be linked to a frame controller.
class FrameControlled {
public:
    TQ7FrameController* GetFrameController() const { return controller_; }
    void SetFrameController(TQ7FrameController* controller);

protected:
    explicit FrameControlled(QWidget* control)
        : control_(control)
    {
    }
    ~FrameControlled() { SetFrameController(nullptr); }

    QWidget* Control() const { return control_; }

private:
    QWidget* control_;
    QPointer<TQ7FrameController> controller_;
};
