#pragma once

#include "core/text/field_list.h"
#include "screens/framework/base/dialog_forms.h"
#include "screens/trading/delivery/form_inputs.h"

class DepotChooser;

/// Numbered as the "Tag" of a card's button is.
enum class PickEditKind { Depot, Password };

/// Changes the depot or the pick-up password of an application.
class TfrmVQPickInfoEdit : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    TfrmVQPickInfoEdit(PickEditKind kind, FieldList application);

    QString DepotName() const;

protected:
    void PrepareForm() override;
    bool Commit() override;

private:
    FieldItem Change() const;

    DepotChooser* const lbgDepot;
    TQ7Edit* const edtTHPass;
    PickEditKind kind_;
    FieldList application_;
};
