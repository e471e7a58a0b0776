/*
 * Finds out whether the financing business is open and lets the trader apply when it is not.
 * CheckFinancingStatus keeps a positive answer in the user's parameters, so later calls send no
 * request. Other answers lead to an error, a notice or the application dialog, whose button works
 * only while the agreement box is ticked.
 */
#include "screens/trading/financing/financing_opening.h"

#include "controls/panels/html_label.h"
#include "core/host/module_files.h"
#include "core/params/params.h"
#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/requests/unknown_outcomes.h"
#include "core/settings/self_params.h"
#include "platform/text.h"
#include "screens/framework/base/value_table.h"
#include "screens/framework/base/web_browser_frame.h"

#include <QCheckBox>

namespace {

constexpr QSize DIALOG_SIZE(620, 500);

void ShowApplied()
{
    ShowInfo(ValueText("v2042", GetParams().User.FirmID));
}

QString OpeningQuestion()
{
    const QString pattern = Trim(ValueText("v2050"));
    const double figure = GetSelfParams().ConfigEx.FinancingOpenFigure;
    // The question with a figure needs both a pattern and a figure above 0; otherwise the fixed
    // text m2119 is asked.
    return !pattern.isEmpty() && figure > 0 ? Format(pattern, figure) : MessageText("m2119");
}

} // namespace

bool CheckFinancingStatus()
{
    if (GetParams().User.FinancingOpened)
        return true;

    TOperationDataGeneral request;
    // A failed request and an answer without a status both end up empty, and so get the error
    // instead of the dialog. Upper-casing makes "b" count as "B".
    const QString status = request.Execute("PL_RZ_Status") ? UpperCase(Trim(request.GetString("Status"))) : QString();
    if (status == "B" || status == "1") {
        GetParams().User.FinancingOpened = true;
        return true;
    }
    if (status.isEmpty())
        ShowError(MessageText("m2120"));
    else if (status == "C" || status == "2")
        ShowApplied();
    else
        CreateForm<TfrmRZRZRHOpen>()->ShowModal();
    // False even after a successful application, because applying does not set FinancingOpened.
    // The next call asks for the status again.
    return false;
}

TfrmRZRZRHOpen::TfrmRZRZRHOpen()
    : lblHint_(MakeControl<TQ7HTMLLabel>("lblHint"))
    , FrameWeb_(DesignFrame<TFrameWebBrowserBase>("FrameWeb"))
    , chkAgree_(MakeControl<QCheckBox>("chkAgree"))
{
    setWindowTitle("业务开通提醒");
    setMinimumSize(DIALOG_SIZE);
    lblHint_->setWordWrap(true);
    FrameWeb_->Q7Container->SetFrameWidth(0);
    QBoxLayout* stack = MakeTableStack(Q7Container1);
    stack->addWidget(lblHint_);
    stack->addWidget(FrameWeb_, 1);
    stack->addWidget(chkAgree_);

    btnOk->SetCaption("申请开通");
    // The toggled signal comes only with a change, so the button has to start out matching the
    // unticked box.
    btnOk->setEnabled(false);
    btnCancel->SetCaption("取   消");
    connect(chkAgree_, &QCheckBox::toggled, btnOk, &QWidget::setEnabled);
}

void TfrmRZRZRHOpen::InitForm()
{
    TfrmTZPDialogFormBase::InitForm();
    FrameWeb_->ShowFrame();
    FrameWeb_->ShowFile(GetModulePath() + "Agreement.html");
    lblHint_->SetCaption(ValueText("v2040", GetParams().User.FirmID));
    chkAgree_->setText(ValueText("v2041"));
}

bool TfrmRZRZRHOpen::Commit()
{
    const SentRequest sent{
        .function = "PL_RZ_OpenApply", .caption = MessageText("m2213"), .checkIn = ReplaceWords("融资资金")};
    // MaySendAgain comes first, so the trader is not asked to confirm an application that it holds
    // back.
    if (!MaySendAgain(sent) || !Confirm(OpeningQuestion()))
        return false;
    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute("PL_RZ_OpenApply"); !result) {
        // An unknown outcome is not a refusal: the application may have arrived. It is reported
        // with the same record that MaySendAgain was given.
        if (result.IsUnknown())
            ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2076", result.Reason()));
        else
            ShowInfo(ValueText("v2043", result.Reason()));
        return false;
    }
    ShowApplied();
    return true;
}
