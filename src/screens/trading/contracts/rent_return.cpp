#include "screens/trading/contracts/rent_return.h"

#include "core/business/business_call.h"
#include "core/params/params.h"
#include "core/params/texts.h"
#include "core/requests/unknown_outcomes.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/value_table.h"

#include <QRadioButton>

namespace {

constexpr int DIALOG_WIDTH = 360;
constexpr char END_RENT[] = "151004";
constexpr char GIVE_BACK[] = "A";
constexpr char TAKE_DELIVERY[] = "B";

} // namespace

TfrmVQRentDialog::TfrmVQRentDialog(const GridRow& rent)
    : rent_(rent)
{
    setWindowTitle("归还货物");
    setMinimumWidth(DIALOG_WIDTH);

    auto* ways = new QWidget;
    auto* choice = new QHBoxLayout(ways);
    choice->setContentsMargins({});
    radHH = AddControl<QRadioButton>(choice, "radHH", "还货");
    AddControl<QRadioButton>(choice, "radTH", "提货");
    radHH->setChecked(true);

    auto* table = new ValueTable;
    table->AddValue("lbgWareID", "商品代码", rent.Text("WAREID"));
    table->AddValue("lbgWareName", "商品名称", rent.Text("WARENAME"));
    table->AddValue("lbgSpec", "货物规格", rent.Text("STYLENAME"));
    table->AddValue("lbgDate", "租借日期", rent.Text("RENTDATE"));
    table->AddInput("lbgWay", "归还方式", ways);
    MakeTableStack(Q7Container1)->addWidget(table);
}

bool TfrmVQRentDialog::Commit()
{
    const FieldList fields{{"RENTDATE", rent_.Text("RENTDATE")},
                           {"WATERID", rent_.Text("WATERID")},
                           {"FIRMID", GetParams().User.FirmID},
                           {"RENTTYPE", radHH->isChecked() ? GIVE_BACK : TAKE_DELIVERY}};
    // Given back or taken over, it is the one rent that ends.
    const SentRequest sent{.function = END_RENT,
                           .fields = {{"RENTDATE", fields.Text("RENTDATE")}, {"WATERID", fields.Text("WATERID")}},
                           .caption = MessageText("m2220", rent_.Text("WATERID")),
                           .checkIn = ReplaceWords("已归还")};
    if (!MaySendAgain(sent) || !Confirm(MessageText("m2069")))
        return false;
    if (const RequestResult result = BusinessExecute(END_RENT, fields); !result) {
        if (result.IsUnknown())
            ReportUnknownOutcome(sent, LogKind::Order, ValueText("v2092", result.Reason()));
        else
            ShowError(MessageText("m2071", result.Reason()));
        return false;
    }
    ShowInfo(MessageText("m2070"));
    return true;
}

TVQFrameRentReturn::TVQFrameRentReturn()
    : QueryPagesFrame({"未归还", "已归还"})
{
}

void TVQFrameRentReturn::CreateLists()
{
    openRents_ = CreateList<TTZPFrameShareQueryBase>(Page->widget(0), "DBQueryNoRTN",
                                                     [this](const GridRow& rent) { OpenReturnDialog(rent); });
    CreateList<TTZPFrameShareQueryBase>(Page->widget(1), "DBQueryOkRTN")->Q7ContainerTool->show();
}

void TVQFrameRentReturn::OpenReturnDialog(const GridRow& rent)
{
    if (openRents_->Suspended() || CreateForm<TfrmVQRentDialog>(rent)->ShowModal() != mrOk)
        return;
    const QuerySuspension suspension(*openRents_);
    openRents_->DeleteRow(rent);
}
