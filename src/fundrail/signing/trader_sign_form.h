#pragma once

#include "fundrail/base/none_form.h"
#include "fundrail/signing/dic.h"
#include "fundrail/signing/repository_manager.h"
#include "fundrail/signing/sign_fields.h"

class QTabWidget;

namespace fundrail {

class ContractPage;
class StepBar;

/// The wizard in which a trader signs with a bank. It needs `LoadDictionaries` to have succeeded, and is accepted after
/// the signing or after handing over to the bank's web site.
class TFrmTraderSign : public TfrmNoneForm {
public:
    /// The bank signs the trader only for the funds password typed at login.
    TFrmTraderSign(const QString& traderId, const QString& fundsPassword, QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    void BuildPages();
    QWidget* MakePage(Step step);
    QWidget* MakeExecutePage();
    void BuildButtons();
    void ConnectFields();

    QString BankId() const { return fields_.ValueOf("ded_BankID"); }
    std::optional<Record> BankRow() const;
    void LookUpTrader();
    void ApplyBankRules();
    void ApplyAccountTypeRules();
    void LoadCities();
    void LoadBranches();

    void ShowStep(qsizetype index);
    bool LeaveFocusedEdit(QWidget* button);
    void GoOn();
    void OfferWebSigning(const QString& address);

    /// Checks the steps from `first` to `last`, and unless one is refused calls `passed`, perhaps later.
    void CheckSteps(qsizetype first, qsizetype last, const std::function<void()>& passed);
    void Refuse(qsizetype index, const Complaint& complaint);
    void Execute();
    void Sign();
    bool HasSignedMeanwhile(const QString& bankId);

    QString fundsPassword_;
    TDic dic_;
    std::optional<TRepositoryManager> repository_;
    SignFields fields_;
    QList<Step> steps_;
    qsizetype current_ = 0;
    int lastCheck_ = 0; ///< The contract page's answer counts only for the latest check, and on the same step.

    StepBar* stepBar_;
    QTabWidget* pages_;
    ContractPage* contract_;
    QPushButton* bitUp_ = nullptr;
    QPushButton* bitNext_ = nullptr;
    QPushButton* btnExecSign_ = nullptr;
};

} // namespace fundrail
