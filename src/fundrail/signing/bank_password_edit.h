#pragma once

#include "controls/edits/edit.h"

namespace fundrail {

/// Takes typed digits, up to its maximum length, and keeps them apart from its text, which is only stars.
class BankPasswordEdit : public TQ7Edit {
public:
    explicit BankPasswordEdit(QWidget* parent = nullptr);

    const QString& Password() const { return password_; }

protected:
    void KeyPress(QChar& key) override;

    /// Whatever else is done to the stars would not be done to the digits.
    bool AllowsUserEdit() const override { return text().isEmpty(); }

private:
    QString password_;
};

} // namespace fundrail
