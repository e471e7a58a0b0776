#pragma once

#include "screens/framework/base/form_container_base.h"

/// A dialog with a header, a work area and a bar with OK and Cancel. It takes the size that its contents need, or
/// the minimum size that it is given.
class TfrmDialogFormBase : public TfrmContainerBase {
    Q_OBJECT

public:
    FlatPanel* const PnlTop;
    QLabel* const lblFormKind;
    QLabel* const lblFormSubKind;
    /// The work area. It has no layout yet: `Fill` it, or give it one.
    TQ7Container* const Q7Container1;
    FlatPanel* const PnlBottom;
    TQ7BitBtn* const btnOk;
    TQ7BitBtn* const btnCancel;

protected:
    TfrmDialogFormBase();

    void InitForm() override;

    /// What `btnOk` does before the dialog closes with `mrOk`. False, or an exception, keeps the dialog open.
    virtual bool Commit() { return true; }

    /// Puts a control at the left of the button bar, or a further button before OK.
    void AddBottomControl(QWidget* control);

private:
    void LayOutHeader();

    QHBoxLayout* buttonBar_;
    int leftControls_ = 0;
};

/// The module's dialog: a skinned title and no header.
class TfrmTZPDialogFormBase : public TfrmDialogFormBase {
    Q_OBJECT

public:
    static constexpr Color BACK_COLOR = 0xEFEFEF;

protected:
    TfrmTZPDialogFormBase();
};
