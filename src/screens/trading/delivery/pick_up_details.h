#pragma once

#include "core/text/field_list.h"
#include "screens/framework/base/dialog_forms.h"

class DetailCard;
class GridRow;
class PageControl;
class TFrameCxDBGridBase;
class TFrameWebBrowserBase;
class TQ7LabelGrid;
class TTZPFrameShareQueryBase;

/// The list that an application was found in, which decides where its details are asked for.
enum class PickList { Today, History };

/// One application: its card and styles, the stock that it takes, and its parcel's way.
class TfrmVQPickUpMore : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    TfrmVQPickUpMore(FieldList application, PickList list);

    /// None unless the trader has changed the depot.
    const std::optional<QString>& NewDepotName() const { return newDepotName_; }

protected:
    void PrepareForm() override;

private:
    FieldList ApplicationKey() const;
    void ShowCards();
    void ShowStock();
    void ShowTracking();
    void EditPickInfo(int tag, TQ7LabelGrid* cell);

    PageControl* const Page;
    DetailCard* const sbxPickInfo;
    DetailCard* const sbxSpecInfo;
    TTZPFrameShareQueryBase* const QueryPickMore;
    TFrameWebBrowserBase* const FrameWeb;

    FieldList application_;
    PickList list_;
    std::optional<QString> newDepotName_;
};

/// Shows the dialog for a row of a list of applications, and gives the row its new depot, if any.
void ShowPickUpDetails(TFrameCxDBGridBase& list, const GridRow& row, PickList kind);
