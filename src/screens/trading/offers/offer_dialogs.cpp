/*
 * Shows the figures of an offer and sends a share in it, a counter-offer or a new price. Each
 * Commit checks the price where the trader has to name one, then hands a protocol and a body to
 * the shared Send. Send checks for a repeat, asks, sends and reports, and its answer becomes that
 * of Commit.
 */
#include "screens/trading/offers/offer_dialogs.h"

#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/requests/unknown_outcomes.h"
#include "core/session/wares.h"

namespace {

constexpr int DIALOG_WIDTH = 340;

} // namespace

OfferDialogBase::OfferDialogBase(const GridRow& offer, const Captions& captions)
    : Offer(offer)
    , edtPrice(MakeDecimalEdit("edtPrice"))
    , pnlTitle_(MakeTitlePanel(captions.title))
{
    setWindowTitle(captions.title);
    setMinimumWidth(DIALOG_WIDTH);

    auto* table = new ValueTable;
    table->AddValue("lbgWareID", "商品代码", offer.Text("WAREID"));
    table->AddValue("lbgWareName", "商品名称", offer.Text("WARENAME"));
    table->AddValue("lbgNum", captions.quantity, offer.Text("NEEDINV"), GetWareUnit(offer.Text("WAREID")));
    table->AddValue("lbgPrice", "要约价格", offer.Text("INVPRC"), "元");
    lbgNewPrice = table->AddInput("lbgNewPrice", captions.newPrice, edtPrice, "元");

    QBoxLayout* stack = MakeTableStack(Q7Container1);
    stack->addWidget(pnlTitle_);
    stack->addWidget(table);
}

void OfferDialogBase::PrepareForm()
{
    TfrmTZPDialogFormBase::PrepareForm();
    // TfrmVQOfferDialog hides this row for a plain offer, and then there is no price to type.
    if (!lbgNewPrice->isHidden())
        edtPrice->setFocus();
}

bool OfferDialogBase::Send(const QString& protocol, const FieldList& body)
{
    // The title given to the constructor also names the action in the question and in the messages
    // below.
    const QString title = pnlTitle_->Caption();
    // The caption reads WAREID and PRICE from the body, so each caller has to put both in.
    const SentRequest sent{.function = protocol,
                           .fields = body,
                           .caption = MessageText("m2210", title, body.Text("WAREID"), body.Text("PRICE")),
                           .checkIn = ReplaceWords("已要约")};
    if (!MaySendAgain(sent) || !Confirm(MessageText("m2107", title)))
        return false;
    TOperationDataGeneral request;
    if (const RequestResult result = request.Execute(protocol, body); !result) {
        if (result.IsUnknown())
            ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2073", title, result.Reason()));
        else
            ShowError(MessageText("m2109", title, result.Reason()));
        return false;
    }
    ShowInfo(MessageText("m2108", title));
    return true;
}

// The captions are chosen from the parameter, because the base is built before type_ is set.
TfrmVQOfferDialog::TfrmVQOfferDialog(const GridRow& offer, OfferType type)
    : OfferDialogBase(offer, type == OfferType::Offer ? Captions{"要约申请", "要约量", "反要约价格"}
                                                      : Captions{"反要约申请", "反要约量", "反要约价格"})
    , type_(type)
{
    lbgNewPrice->setHidden(type == OfferType::Offer);
}

bool TfrmVQOfferDialog::Commit()
{
    const bool counters = type_ == OfferType::CounterOffer;
    // A plain offer skips the check, since its price row is hidden.
    if (counters && !CheckCounterPrice())
        return false;
    return Send("PL_OfferApply",
                {{"WAREID", Offer.Text("WAREID")}, {"PRICE", edtPrice->GetText()}, {"FTYPE", counters ? "B" : "A"}});
}

bool TfrmVQOfferDialog::CheckCounterPrice()
{
    // The second test runs only if the first passes, so one bad price gives one message. The
    // counter price must be strictly higher: against an offer at 10.00, 10.00 is refused and 10.01
    // passes.
    return RequirePositive(edtPrice, "m2105")
           && Require(edtPrice->GetValue() > Offer.Amount("INVPRC"), "m2106", edtPrice);
}

TfrmVQOfferPriceEditDialog::TfrmVQOfferPriceEditDialog(const GridRow& offer)
    : OfferDialogBase(offer, {"修改要约价格", "已要约量", "新要约价格"})
{
}

bool TfrmVQOfferPriceEditDialog::Commit()
{
    // The new price need only be positive; unlike a counter-offer, it is not compared with the
    // present one.
    if (!RequirePositive(edtPrice, "m2115"))
        return false;
    // ORDDATE and ORDNO go along because the change concerns an offer already made, not just a
    // ware.
    return Send("PL_OfferPrice", {{"WAREID", Offer.Text("WAREID")},
                                  {"PRICE", edtPrice->GetText()},
                                  {"ORDDATE", Offer.Text("ORDDATE")},
                                  {"ORDNO", Offer.Text("ORDNO")}});
}
