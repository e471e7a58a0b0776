#pragma once

#include "controls/input/key_stroke.h"
#include "core/widgets/control_utilities.h"
#include "hostapi/window_message.h"
#include "screens/framework/base/builders.h"

#include <QWidget>

/// A screen inside another window. Make one with `CreateFrame` or `DesignFrame`, never with `new`.
///
/// Its constructor makes the controls, and `InitFrame` binds them to data.
class TFrameBase : public QWidget, public ComponentOwner {
    Q_OBJECT
    Q_INTERFACES(ComponentOwner)

public:
    /// The one-time set-up; later calls do nothing. The frame is shown even when `InitFrame` raises.
    void ShowFrame();

    /// Fills `owner`, if there is one, and runs `ShowFrame`.
    void Open(QWidget* owner, int param);

    /// A `param` of 0 keeps the present one.
    virtual void ReloadFrame(int param = 0);
    virtual void RefreshFrame() {}

    /// A layout keeps the frame filling its parent; an override lays out what no layout does.
    virtual void AlignFrame() { updateGeometry(); }

    /// For a key that a form passes on: Tab, Enter and Right move to the next field and Left to the previous one,
    /// unless the focused control's handlers swallow the key. Other keys are left to take their usual way.
    virtual void NavigateByKey(QWidget* form, KeyStroke& key);

    const QString& FrameCaption() const { return caption_; }
    void SetFrameCaption(const QString& text);
    int FrameParam() const { return param_; }
    virtual void SetFrameParam(int param) { param_ = param; }
    bool Initialized() const { return initialized_; }

    /// The handle to give to requests and to publish: its messages reach `HandleMessage`, until the frame is freed.
    WindowHandle FrameWindow() const { return window_; }

protected:
    TFrameBase();

    /// An override calls the inherited one first.
    virtual void InitFrame();

    /// Runs once for a frame that was set up, while all of it is still whole.
    virtual void DoneFrame() {}

    virtual void TranslateTexts();
    virtual void LoadLanguageTexts();
    virtual void HandleMessage(WindowMessage&) {}

    /// Ends the life of this frame and of those inside it, all but their memory.
    void Finish();

    void customEvent(QEvent* event) override;

private:
    friend void FreeFrame(TFrameBase* frame);

    QString caption_;
    int param_ = 0;
    bool initialized_ = false;
    bool finished_ = false;
    WindowHandle window_;
};

/// The most derived class of every frame, whose destructor can still reach the overrides of `DoneFrame`.
template <typename Frame>
class FinishingFrame final : public Frame {
public:
    template <typename... Arguments>
    explicit FinishingFrame(Arguments&&... arguments)
        : Frame(std::forward<Arguments>(arguments)...)
    {
    }
    ~FinishingFrame() override { this->Finish(); }
};

/// A frame that is part of another frame or form, which lays it out and later calls its `ShowFrame`.
template <std::derived_from<TFrameBase> Frame, typename... Arguments>
Frame* DesignFrame(const QString& name, Arguments&&... arguments)
{
    auto* frame = new FinishingFrame<Frame>(std::forward<Arguments>(arguments)...);
    frame->setObjectName(name);
    return frame;
}

/// A frame that fills `owner`, belongs to it, and is set up and visible.
template <std::derived_from<TFrameBase> Frame, typename... Arguments>
Frame* CreateFrame(QWidget* owner, int param = 0, Arguments&&... arguments)
{
    Frame* frame = DesignFrame<Frame>({}, std::forward<Arguments>(arguments)...);
    frame->Open(owner, param);
    return frame;
}

/// Hides the frame, runs `DoneFrame`, and ends its handle and timers at once. Its memory goes when none of its
/// handlers can be running, so a frame may be freed from inside one. Nothing happens without a frame.
void FreeFrame(TFrameBase* frame);

/// The same, clearing the pointer.
template <typename Frame>
void FreeAndClear(QPointer<Frame>& frame)
{
    FreeFrame(std::exchange(frame, nullptr).data());
}
