#pragma once

#include "screens/framework/base/form_base.h"

class TitleBar;

/// A form with a framed work area and, when `SkinnedTitle` is set, a title bar of its own in the skin's colours.
class TfrmContainerBase : public TfrmBase {
    Q_OBJECT

public:
    /// Changes the drawn title alone, which otherwise follows the window's title.
    void SetTitleCaption(const QString& text);
    bool Maximized() const { return maximized_; }

    TitleBar* const pnlDummyTitle;
    TQ7Panel* const pl_Container;
    /// Has no layout yet: `Fill` it, or give it one.
    TQ7Container* const Q7Container;

protected:
    TfrmContainerBase();

    void InitForm() override;
    void PrepareForm() override;
    virtual void ApplySkinColors();

    /// The last moment to change `SkinnedTitle` and `CanMaximize`.
    virtual void BeforeTitleInit() {}

    bool SkinnedTitle = false;
    bool CanMaximize = false;

private:
    void InitTitle();
    void ToggleMaximized();

    bool maximized_ = false;
    QRect normalBounds_;
};

/// The module's plain form. Given a parent, it is a pane of that window and not a window itself.
class TfrmTZPFormBase : public TfrmContainerBase {
    Q_OBJECT

protected:
    TfrmTZPFormBase();

    void AttachTo(QWidget* parent) override { setParent(parent); }
};
