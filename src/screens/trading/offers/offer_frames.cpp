/*
 * Sets up two frames with two list pages each. Three of the four lists open a dialog on a row and
 * query again after it succeeds; the list of counter-offers already made has no row action.
 */
#include "screens/trading/offers/offer_frames.h"

#include "screens/trading/offers/offer_dialogs.h"

namespace {

/// A list whose rows open that dialog, and which is queried again when the dialog has done its work.
template <typename Dialog, typename... Arguments>
void CreateOfferList(QWidget* page, const QString& functionCode, Arguments... arguments)
{
    auto* list = CreateList<TTZPFrameThisQueryBase>(page, functionCode);
    // Captures by value, because the action runs long after this function and its arguments are
    // gone.
    list->SetRowAction([=](const GridRow& offer) {
        // Taken before ShowModal, whose event loop may see the list closed. The list is touched
        // afterwards only if the handle still holds.
        const WindowHandle alive = list->FrameWindow();
        if (CreateForm<Dialog>(offer, arguments...)->ShowModal() == mrOk && alive)
            list->QueryIfIdle();
    });
}

} // namespace

TVQFrameOfferQuery::TVQFrameOfferQuery()
    : QueryPagesFrame({"待要约", "已要约"})
{
}

void TVQFrameOfferQuery::CreateLists()
{
    CreateOfferList<TfrmVQOfferDialog>(Page->widget(0), "QueryNoOffer", OfferType::Offer);
    CreateOfferList<TfrmVQOfferPriceEditDialog>(Page->widget(1), "QueryOkOffer");
}

TVQFrameCounterOfferQuery::TVQFrameCounterOfferQuery()
    : QueryPagesFrame({"待反要约", "已反要约"})
{
}

void TVQFrameCounterOfferQuery::CreateLists()
{
    CreateOfferList<TfrmVQOfferDialog>(Page->widget(0), "QueryNoCounterOffer", OfferType::CounterOffer);
    CreateList<TTZPFrameThisQueryBase>(Page->widget(1), "QueryOkCounterOffer");
}
