#pragma once

#include "fundrail/base/widgets.h"
#include "fundrail/funds/amount_edit.h"
#include "fundrail/funds/funds_session.h"
#include "fundrail/records/format_db_grid.h"

class QDateEdit;
class QFormLayout;
class QHBoxLayout;

namespace fundrail {

inline constexpr char NO_ACCOUNT[] = "请选择正确的银行账号!";
inline constexpr char NO_FUNDS_PASSWORD[] = "请输入正确的客户资金密码!";
inline constexpr char NO_BANK_PASSWORD[] = "请输入正确的客户银行密码!";
inline constexpr char AMOUNT_NOT_POSITIVE[] = "划转金额不能小于或等于零!";
inline constexpr char NO_KIND[] = "请选择划转类型!";
inline constexpr char PASSWORD_HINT[] = "(密码最大只能输入%d位)";

/// A page of the funds window: two columns of labelled fields over a row of buttons.
///
/// Its controls are named by what they are and the page's `number`, as in "txtBankNo1".
class FundsPage : public QWidget {
public:
    /// The grid that is shown below this page.
    TFormatDBGrid* Grid() const { return grid_; }

    /// Finishes the captions, once the installation's have been applied.
    virtual void SetUp();

    /// The trader has one bank account, and this is it.
    virtual void StartWith(const TBankInfo&) {}

    /// The trader has picked this account from the list while the page was shown.
    virtual void ChooseAccount(const TBankInfo&) {}

    /// Reads its records again, where it can do so with the passwords that the window holds. False when the bank
    /// did not answer.
    virtual bool ReRead() { return true; }

protected:
    enum Column { LEFT, RIGHT };

    FundsPage(FundsSession& session, int number, TFormatDBGrid* grid);

    /// What "重  填" does.
    virtual void Clear() {}

    QString NameOf(const QString& control) const { return control + QString::number(number_); }

    /// `extras` follow the field on its row.
    void AddRow(Column column, const QString& caption, QWidget* field, const QList<QWidget*>& extras = {});
    void SetRowVisible(QWidget* field, bool visible);
    QLabel* MakeStar() const;

    /// `pattern` takes the number.
    QLabel* MakeHint(const QString& name, const QString& pattern, int number);

    QLineEdit* AddMarketAccount();
    QLineEdit* AddMemo(Column column);
    AmountEdit* AddAmount(AmountEdit::Kind kind);
    QDateEdit* AddDate(Column column, const QString& name, const QString& caption);

    /// Its items are the values of the section "frmFundrail" + `name`.
    ChoiceBox* AddChoice(Column column, const QString& name, const QString& caption);

    /// With a soft keyboard and a star.
    PasswordEdit* AddPassword(const QString& name, const QString& caption, PasswordCharacters allowed, int maxLength,
                              QLabel* hint = nullptr);
    PasswordEdit* AddFundsPassword();

    QPushButton* AddButton(const QString& name, const QString& caption, const std::function<void()>& onClick);
    void AddClearButton();

    /// Unless `condition` holds, shows the text and focuses the field.
    bool Require(bool condition, QWidget* field, const QString& text);
    bool RequireText(QLineEdit* edit, const QString& text) { return Require(!TrimmedText(edit).isEmpty(), edit, text); }
    bool RequirePassword(PasswordEdit* edit, const QString& text);

    /// "label : text", for a confirmation.
    QString LineOf(QLineEdit* edit) const;
    bool ConfirmTransfer(const QStringList& lines);

    /// Sends the query for that bank, and on success shows its rows in the page's grid.
    template <typename Query>
    bool ShowQuery(Query& query, const QString& bankId, const FieldValues& values)
    {
        query.bankId = bankId;
        if (!query.Execute(values))
            return false;
        grid_->SetRows(query.Rows());
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    FundsSession& session_;
    QHBoxLayout* buttonRow_;

private:
    QFormLayout* ColumnOf(QWidget* field) const;

    int number_;
    TFormatDBGrid* grid_;
    std::array<QFormLayout*, 2> columns_{};
    std::vector<std::pair<QLabel*, int>> hints_;
};

} // namespace fundrail
