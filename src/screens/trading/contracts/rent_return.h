#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/query/history_query_frame.h"
#include "screens/framework/query/query_pages_frame.h"

class QRadioButton;

/// Ends a rent: the goods are given back or taken over.
class TfrmVQRentDialog : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    explicit TfrmVQRentDialog(const GridRow& rent);

protected:
    bool Commit() override;

private:
    const GridRow rent_;
    QRadioButton* radHH;
};

/// The rented goods that are still out, and those that have been returned.
class TVQFrameRentReturn : public QueryPagesFrame {
    Q_OBJECT

public:
    TVQFrameRentReturn();

protected:
    void CreateLists() override;

private:
    void OpenReturnDialog(const GridRow& rent);

    TTZPFrameShareQueryBase* openRents_ = nullptr;
};
