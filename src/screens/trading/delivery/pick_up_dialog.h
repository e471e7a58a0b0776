/*
 * Gathers one pick-up application for a ware: the goods, the depot, the way of delivery and the
 * contact. The goods and the terms are kept as members, and Application() packs what was entered
 * into the structure that CheckPickUp and PickUpRequest take.
 */
#pragma once

#include "screens/framework/base/dialog_forms.h"
#include "screens/trading/delivery/choice_page.h"
#include "screens/trading/delivery/pick_up_rules.h"

class AddressBookFrame;
class DepotChooser;
class GridRow;
class QRadioButton;
class TFrameCxDBGridBase;
class TQ7LabelGrid;
class TQ7Memo;
class TQ7NumericEdit;

/// The application to have held goods handed over at a depot, or mailed.
class TfrmVQPickUpDialog : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    TfrmVQPickUpDialog(const QString& wareId, const QString& wareName, Currency maximum);

    // Counts units of the ware, not packages, when it comes from CountedSpecification: two
    // packages with a factor of 5 give 10.
    Currency Quantity() const { return specification_.quantity; }

    void done(int result) override;

protected:
    void InitForm() override;
    void PrepareForm() override;
    bool Commit() override;

private:
    QLayout* LayOutGoods(const QString& wareName);
    void LayOutPickFlag();
    void LayOutPeople();

    void QueryMoney();
    void ShowWay();
    void ShowPickFlag();
    void ChooseSpecification();
    void SetSpecification(Specification specification);
    PickUpApplication Application() const;

    // Being const pointers, the controls can only be set in the constructor's initializer list,
    // which runs in the order declared here.
    TQ7LabelGrid* const lbgMoney;
    DepotChooser* const lbgDepot;
    TQ7Edit* const edtSpec;
    TQ7NumericEdit* const edtNum;
    QRadioButton* const radZT;
    QRadioButton* const radDG;
    QWidget* const pnlPickFlag;
    TQ7BitBtn* const btnP;
    TQ7BitBtn* const btnB;
    FlatPanel* const pnlTitle;

    QWidget* const pnlZT;
    AddressBookFrame* const FramePickAddress;
    TQ7Edit* const edtTHPass;
    TQ7Edit* const edtTHPass2;
    TQ7Memo* const mmoZT;

    QWidget* const pnlDG;
    AddressBookFrame* const FrameRecvAddress;
    TQ7LabelGrid* const lbgFeerate;
    TQ7Memo* const mmoDG;

    QString wareId_;
    // Fresh terms have depotTakesWare false, so CheckPickUp answers m2016 until that is set, even
    // with a depot chosen.
    PickUpTerms terms_;
    Specification specification_;
    ChoicePage specificationPage_;
};

/// Shows the dialog for a row with WAREID, WARENAME and ENABLEPICKNUM, and lowers the last by what was applied for.
void ApplyForPickUp(TFrameCxDBGridBase& list, const GridRow& row);
