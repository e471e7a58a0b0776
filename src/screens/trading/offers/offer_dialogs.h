#pragma once

#include "core/text/field_list.h"
#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/base/dialog_inputs.h"
#include "screens/framework/base/value_table.h"
#include "screens/framework/grid/grid_row.h"

/// Shows an offer of a list and, where the trader names a price, takes that.
class OfferDialogBase : public TfrmTZPDialogFormBase {
    Q_OBJECT

protected:
    struct Captions {
        const char* title;
        const char* quantity;
        const char* newPrice;
    };

    OfferDialogBase(const GridRow& offer, const Captions& captions);

    void PrepareForm() override;

    /// Asks, sends and reports. True when the exchange has accepted.
    bool Send(const QString& protocol, const FieldList& body);

    const GridRow Offer;
    TQ7NumericEdit* const edtPrice;
    TQ7LabelGrid* lbgNewPrice;

private:
    FlatPanel* const pnlTitle_;
};

enum class OfferType { Offer, CounterOffer };

/// Takes part in an offer at its price, or counters it with a higher one.
class TfrmVQOfferDialog : public OfferDialogBase {
    Q_OBJECT

public:
    TfrmVQOfferDialog(const GridRow& offer, OfferType type);

protected:
    bool Commit() override;

private:
    bool CheckCounterPrice();

    OfferType type_;
};

/// Changes the price of an offer that has been made.
class TfrmVQOfferPriceEditDialog : public OfferDialogBase {
    Q_OBJECT

public:
    explicit TfrmVQOfferPriceEditDialog(const GridRow& offer);

protected:
    bool Commit() override;
};
