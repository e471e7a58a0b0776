#pragma once

#include "screens/framework/base/screen_registry.h"

/// Keeps one screen in a panel: it reuses the present one, or replaces it.
class TFrameBuilder {
public:
    explicit TFrameBuilder(QWidget* panel);
    ~TFrameBuilder();
    Q_DISABLE_COPY_MOVE(TFrameBuilder)

    /// Raises an `Error` for a class that is not registered, and whatever the screen raises.
    void Build(const QString& className, int param);
    void FreeFrame();

    /// The screen in the panel, which stays there until the next `Build` even when its set-up has failed.
    TFrameBase* PanelFrame() const { return frame_; }
    /// The same, but none when its set-up has failed.
    TFrameBase* Frame() const { return setUp_ ? frame_.data() : nullptr; }

private:
    QPointer<QWidget> panel_;
    QPointer<TFrameBase> frame_;
    FrameClass frameClass_ = nullptr;
    bool setUp_ = false;
};

/// Shows screens by class name, and keeps their failures away from the trader.
class TFrameDirector {
public:
    explicit TFrameDirector(QWidget* panel)
        : builder_(panel)
    {
    }

    /// A blank name does nothing. A failure goes to the daily log.
    void Construct(const QString& className, int param);

    TFrameBase* PanelFrame() const { return builder_.PanelFrame(); }
    TFrameBase* Frame() const { return builder_.Frame(); }
    void FreeFrame() { builder_.FreeFrame(); }

private:
    TFrameBuilder builder_;
};
