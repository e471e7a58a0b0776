#pragma once

#include "fundrail/funds/amount.h"

#include <QLineEdit>

namespace fundrail {

/// An edit for an amount with two decimals.
class AmountEdit : public QLineEdit {
    Q_OBJECT

public:
    enum class Kind {
        Text,    ///< Holds whatever is typed.
        Numeric, ///< Holds only a number, and writes out its decimals when it is left.
    };

    explicit AmountEdit(Kind kind);

    Amount GetAmount() const { return Amount::Parse(text()); }

signals:
    /// The user has come here from another control.
    void Entered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace fundrail
