/*
 * Asks for a new depot or a new password for one application and sends it as function 151003. The
 * kind given at construction decides which cell is visible, which texts are used and which field
 * is sent; both controls are built in either case. Commit reads the change, refuses an empty one,
 * and sends it only after the resend check and the trader's confirmation.
 */
#include "screens/trading/delivery/pick_info_edit.h"

#include "core/business/business_call.h"
#include "core/params/texts.h"
#include "core/requests/unknown_outcomes.h"
#include "core/settings/self_params.h"
#include "platform/text.h"
#include "screens/framework/base/value_table.h"
#include "screens/trading/delivery/depot_chooser.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int FORM_WIDTH = 460;
constexpr int FORM_MARGIN = 16;
constexpr int EYE_SIZE = 16;
constexpr int EYE_BUTTON_WIDTH = 26;

// The message keys for one kind of change; blank also names the control to focus when nothing was
// entered.
struct EditTexts {
    InputFault blank;
    const char* question;
    const char* success;
    const char* failure;
};

constexpr EditTexts DEPOT_TEXTS{{"m2016", "lbgDepot"}, "m2063", "m2065", "m2066"};
constexpr EditTexts PASSWORD_TEXTS{{"m2025", "edtTHPass"}, "m2064", "m2067", "m2068"};

QImage DrawEye(bool open)
{
    QImage eye(EYE_SIZE, EYE_SIZE, QImage::Format_ARGB32_Premultiplied);
    eye.fill(Qt::transparent);
    QPainter painter(&eye);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1.4));
    QPainterPath lids({1, 8});
    // A quadratic curve goes halfway towards its control point, so from y 8 the lids reach y 4 and
    // y 12, not 0 and 16.
    lids.quadTo(8, 0, 15, 8);
    lids.quadTo(8, 16, 1, 8);
    painter.drawPath(lids);
    painter.drawEllipse(QPointF(8, 8), 1.8, 1.8);
    if (!open)
        painter.drawLine(3, 14, 13, 2);
    return eye;
}

/// Shows the password as typed while it is down.
TQ7BitBtn* MakeEyeButton(TQ7Edit* password)
{
    TQ7BitBtn* button = MakeButton("btnEye", {});
    button->setFixedWidth(EYE_BUTTON_WIDTH);
    button->setCheckable(true);
    button->SetMargin(TQ7BitBtn::AUTO_MARGIN);
    button->SetSpacing(0);
    button->SetGlyph(DrawEye(false));
    // Button and edit are sender and context, so the connection ends when either is destroyed and
    // the lambda never meets a dangling pointer.
    QObject::connect(button, &QAbstractButton::toggled, password, [=](bool down) {
        password->SetPasswordChar(down ? QChar() : u'*');
        button->SetGlyph(DrawEye(down));
    });
    return button;
}

} // namespace

// Members are initialised in the order of their declaration: lbgDepot reads WAREID from the
// parameter before application_, the last one, moves it away.
TfrmVQPickInfoEdit::TfrmVQPickInfoEdit(PickEditKind kind, FieldList application)
    : lbgDepot(new DepotChooser(application.Text("WAREID"), DepotChooser::Picker::Map))
    , edtTHPass(MakePickPasswordEdit("edtTHPass"))
    , kind_(kind)
    , application_(std::move(application))
{
    setWindowTitle("提货信息修改");
    setMinimumWidth(FORM_WIDTH);
    btnOk->SetCaption("保 存");

    TQ7LabelGrid* passwordCell = MakeCell("lbgPass", "提货密码", {edtTHPass, MakeEyeButton(edtTHPass)});
    Q7Container1->SetFrameWidth(FORM_MARGIN);
    Fill(Q7Container1, lbgDepot);
    Fill(Q7Container1, passwordCell);
    (kind == PickEditKind::Depot ? passwordCell : lbgDepot)->hide();
}

QString TfrmVQPickInfoEdit::DepotName() const
{
    return lbgDepot->Chosen().name;
}

void TfrmVQPickInfoEdit::PrepareForm()
{
    TfrmTZPDialogFormBase::PrepareForm();
    if (kind_ == PickEditKind::Password)
        return edtTHPass->setFocus();
    if (GetSelfParams().Config.ComboxChooseDepotFlag)
        lbgDepot->OfferList(DepotsOfWareKind(application_.Text("WAREID")));
    lbgDepot->setFocus();
}

bool TfrmVQPickInfoEdit::Commit()
{
    const EditTexts& texts = kind_ == PickEditKind::Depot ? DEPOT_TEXTS : PASSWORD_TEXTS;
    // Read once, so the value that is checked for being empty is also the one that is sent.
    const FieldItem change = Change();
    // The password stays out of what is remembered: the change of one application's password is the same change.
    const SentRequest sent{.function = "151003",
                           .fields = {{"WATERID", application_.Text("WATERID")},
                                      {change.name, kind_ == PickEditKind::Depot ? change.value : QString()}},
                           .caption = MessageText("m2222", application_.Text("WATERID")),
                           .checkIn = ReplaceWords("提货查询")};
    // The checks stop at the first refusal, so the trader is asked to confirm only a change that
    // has passed the others.
    if (!Passes(this, change.value.isEmpty() ? std::optional(texts.blank) : std::nullopt) || !MaySendAgain(sent)
        || !Confirm(MessageText(texts.question)))
        return false;

    const RequestResult result = BusinessExecute(
        "151003", {{"FDATE", application_.Text("FDATE")}, {"WATERID", application_.Text("WATERID")}, change});
    // An unknown outcome is neither success nor failure: it is reported with the same description
    // that MaySendAgain was given.
    if (result)
        ShowInfo(MessageText(texts.success));
    else if (result.IsUnknown())
        ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2093", result.Reason()));
    else
        ShowError(MessageText(texts.failure, result.Reason()));
    return result.IsAccepted();
}

FieldItem TfrmVQPickInfoEdit::Change() const
{
    if (kind_ == PickEditKind::Depot)
        return {"DEPOTID", lbgDepot->Chosen().id};
    // Trimming comes before the check in Commit, so a password of spaces alone is refused as
    // empty.
    return {"PICKPWD", Trim(edtTHPass->GetText())};
}
