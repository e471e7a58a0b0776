#pragma once

#include "controls/edits/button_edit.h"
#include "core/text/field_list.h"
#include "screens/framework/base/dialog_forms.h"
#include "screens/trading/delivery/form_inputs.h"

class QCheckBox;

/// Edits one entry of an address book. It ends with `mrOk` only when something has been changed.
class AddressDialog : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    /// The entry's fields without its key, trimmed.
    FieldList Entry() const;

protected:
    struct EditDescription {
        const char* name;
        const char* caption;
        int maxLength = 0;
        const char* blankMessage = nullptr; ///< None for an edit that may stay blank.
    };

    AddressDialog(const QString& title, const QString& defaultCaption, const FieldList& entry);

    /// Adds a line to the form. Blank edits are refused in the order of their lines.
    template <typename Edit = TQ7Edit>
    Edit* AddEdit(const EditDescription& description, const QString& text)
    {
        auto* edit = AddField<Edit>(form_, description.name, description.caption);
        edit->SetMaxLength(description.maxLength);
        edit->SetTabOnEnter(true);
        edit->SetText(text);
        if (description.blankMessage)
            required_.push_back({edit, {description.blankMessage, description.name}});
        return edit;
    }

    /// All fields but the default flag.
    virtual FieldList EditedFields() const = 0;
    virtual std::optional<InputFault> CheckInput() const;

    void InitForm() override;
    bool Commit() override;

private:
    QFormLayout* const form_;
    QCheckBox* const chkDef;
    std::vector<std::pair<const TQ7CustomEdit*, InputFault>> required_;
    FieldList initial_;
};

/// Who receives mailed goods, and where.
class TfrmVQRecvAddressDialog : public AddressDialog {
    Q_OBJECT

public:
    explicit TfrmVQRecvAddressDialog(const FieldList& entry);

protected:
    FieldList EditedFields() const override;
    std::optional<InputFault> CheckInput() const override;

private:
    QString Address() const;
    void ChooseArea();

    TQ7Edit* const edtMan;
    TQ7Edit* const edtTel;
    TQ7ButtonEdit* const edtArea;
    TQ7Edit* const edtAddr;
};

/// Who fetches goods at the depot.
class TfrmVQPickAddressDialog : public AddressDialog {
    Q_OBJECT

public:
    explicit TfrmVQPickAddressDialog(const FieldList& entry);

protected:
    FieldList EditedFields() const override;

private:
    TQ7Edit* const edtMan;
    TQ7Edit* const edtCardNo;
    TQ7Edit* const edtCarNo;
    TQ7Edit* const edtTel;
};

bool IsDefaultEntry(const FieldList& entry);
