/*
 * Collects an application to pick up goods, checks it and sends it as PL_PickApply. The
 * constructor lays out the controls, InitForm sets the starting choices, and PrepareForm loads the
 * money, addresses and depots and limits the ways to what the ware allows. Commit gathers the
 * controls into one PickUpApplication, which is checked against terms_ and turned into the
 * request. The parts of terms_ come at different times: maximum and freight rate at construction,
 * the money from QueryMoney, the depot's acceptance at each Commit. ApplyForPickUp opens the
 * dialog and lowers the row's quantity afterwards.
 */
#include "screens/trading/delivery/pick_up_dialog.h"

#include "controls/edits/memo.h"
#include "controls/edits/numeric_edit.h"
#include "controls/input/handlers.h"
#include "controls/theme/theme.h"
#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "core/text/display_text.h"
#include "core/widgets/control_utilities.h"
#include "screens/framework/base/value_table.h"
#include "screens/framework/query/grid_frame_base.h"
#include "screens/trading/contracts/logged_command.h"
#include "screens/trading/delivery/address_book.h"
#include "screens/trading/delivery/depot_chooser.h"
#include "screens/trading/delivery/specification_dialog.h"

#include <QRadioButton>

namespace {

constexpr int FORM_WIDTH = 660;
constexpr int FORM_HEIGHT = 560;
constexpr int FORM_HEIGHT_WITH_PICK_FLAG = 590;
constexpr int PICK_FLAG_HEIGHT = 40;
constexpr int EMPTY_PICK_FLAG_HEIGHT = 10;
constexpr int TITLE_HEIGHT = 32;
constexpr int MARGIN = 10;
constexpr int GAP = 4;
constexpr char DEPOT_SECTION[] = "Depot";

DepotChooser::Picker ConfiguredPicker()
{
    return GetSelfParams().Config.MapChooseDepotFlag ? DepotChooser::Picker::Map : DepotChooser::Picker::Areas;
}

// The counterpart of SaveLastDepot: both use the same section and keys, so a key renamed in one
// has to be renamed in the other.
Depot LoadLastDepot()
{
    const TConfig& config = GetSelfParams().Config;
    return {config.ReadString(DEPOT_SECTION, "LastDepotID"), config.ReadString(DEPOT_SECTION, "LastDepotName")};
}

void SaveLastDepot(const Depot& depot)
{
    TConfig& config = GetSelfParams().Config;
    config.WriteString(DEPOT_SECTION, "LastDepotID", depot.id);
    config.WriteString(DEPOT_SECTION, "LastDepotName", depot.name);
}

/// An address book above a line of cells.
void LayOutPerson(QWidget* panel, QWidget* book, const QWidgetList& cells, TQ7Memo* memo)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins({});
    grid->setSpacing(GAP);
    // A column span of -1 reaches the last column, so the same layout serves the two password
    // cells of one panel and the single freight cell of the other.
    grid->addWidget(book, 0, 0, 1, -1);
    for (int column = 0; column < cells.size(); ++column)
        grid->addWidget(cells[column], 1, column);
    TQ7LabelGrid* memoCell = MakeCell(memo->objectName() + "Cell", "备注", {memo});
    grid->addWidget(memoCell, 2, 0, 1, -1);
    memoCell->hide();
}

} // namespace

// A TRANSFEERATE that cannot be parsed counts as a rate of 0. specificationPage_ is given edtSpec,
// so the edit has to be initialised before it.
TfrmVQPickUpDialog::TfrmVQPickUpDialog(const QString& wareId, const QString& wareName, Currency maximum)
    : lbgMoney(MakeValueCell("lbgMoney", "可用资金", {}, "元"))
    , lbgDepot(new DepotChooser(wareId, ConfiguredPicker()))
    , edtSpec(MakeChoiceEdit("edtSpec"))
    , edtNum(MakeControl<TQ7NumericEdit>("edtNum"))
    , radZT(MakeControl<QRadioButton>("radZT", "自提"))
    , radDG(MakeControl<QRadioButton>("radDG", "邮寄"))
    , pnlPickFlag(MakeControl<QWidget>("pnlPickFlag"))
    , btnP(MakeButton("btnP", "提货"))
    , btnB(MakeButton("btnB", "借货"))
    , pnlTitle(MakeControl<FlatPanel>("pnlTitle"))
    , pnlZT(MakeControl<QWidget>("pnlZT"))
    , FramePickAddress(DesignFrame<TVQFramePickAddress>("FramePickAddress"))
    , edtTHPass(MakePickPasswordEdit("edtTHPass"))
    , edtTHPass2(MakePickPasswordEdit("edtTHPass2"))
    , mmoZT(MakeControl<TQ7Memo>("mmoZT"))
    , pnlDG(MakeControl<QWidget>("pnlDG"))
    , FrameRecvAddress(DesignFrame<TVQFrameRecvAddress>("FrameRecvAddress"))
    , lbgFeerate(MakeValueCell("lbgFeerate", "运费", {}, "元"))
    , mmoDG(MakeControl<TQ7Memo>("mmoDG"))
    , wareId_(wareId)
    , terms_{.maximum = maximum, .freightRate = Currency::Parse(GetWareField(wareId, "TRANSFEERATE")).value_or(0)}
    , specificationPage_(edtSpec, "SPEC",
                         [this](const QString& answer) { SetSpecification(ParseSpecificationAnswer(answer)); })
{
    setWindowTitle("提货申请");
    btnOk->SetCaption("提 交");
    LayOutPickFlag();
    LayOutPeople();

    auto* page = new QVBoxLayout(Q7Container1);
    page->setContentsMargins(MARGIN, MARGIN, MARGIN, 0);
    page->setSpacing(0);
    page->addWidget(MakeStageStrip({"1.提货申请>", "2.发货或自提>", "3.出库完毕>"}, 0));
    page->addWidget(pnlPickFlag);
    page->addLayout(LayOutGoods(wareName));
    page->addWidget(pnlTitle);
    // The two panels have the same stretch and take turns: ShowWay hides one, and the other gets
    // all the height that is left.
    page->addWidget(pnlZT, 1);
    page->addWidget(pnlDG, 1);
}

QLayout* TfrmVQPickUpDialog::LayOutGoods(const QString& wareName)
{
    const QString unit = GetWareField(wareId_, "UNITNAME");
    // Nothing is typed here. SetSpecification fills in the quantity, which may have decimals.
    edtNum->SetReadOnly(true);
    edtNum->SetIntegersOnly(false);
    edtNum->SetValue(0);
    TQ7BitBtn* specButton = MakeButton("Q7BitBtn1", "选择规格", [this] { ChooseSpecification(); });

    auto* grid = new QGridLayout;
    grid->setSpacing(GAP);
    grid->addWidget(MakeValueCell("lbgWareID", "商品代码", wareId_), 0, 0);
    grid->addWidget(MakeValueCell("lbgWareName", "商品名称", wareName), 0, 1);
    grid->addWidget(MakeValueCell("lbgMaxNum", "可提货量", terms_.maximum.ToString(), unit), 1, 0);
    grid->addWidget(lbgMoney, 1, 1);
    grid->addWidget(MakeCell("lbgSpec", "提货规格", {edtSpec, specButton}), 2, 0, 1, 2);
    grid->addWidget(lbgDepot, 3, 0, 1, 2);
    grid->addWidget(MakeCell("lbgNum", "提货数量", {edtNum, MakeLabel("lblNumUnit", unit)}), 4, 0);
    TQ7LabelGrid* wayCell = MakeCell("lbgWay", "提货方式");
    // Qt lets only one of the radio buttons under the same parent be checked, so both go into this
    // cell, and ShowWay needs to listen to radZT alone.
    for (QRadioButton* way : {radZT, radDG})
        Fill(wayCell, way);
    grid->addWidget(wayCell, 4, 1);
    for (const int column : {0, 1})
        grid->setColumnStretch(column, 1);
    return grid;
}

void TfrmVQPickUpDialog::LayOutPickFlag()
{
    auto* row = new QHBoxLayout(pnlPickFlag);
    row->setContentsMargins({});
    row->setSpacing(GAP);
    for (TQ7BitBtn* button : {btnP, btnB}) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
        row->addWidget(button);
    }
    row->addStretch();
    // The buttons exclude each other, so btnP toggles at every switch in either direction, and
    // this one connection is enough to recolour both.
    connect(btnP, &QAbstractButton::toggled, this, &TfrmVQPickUpDialog::ShowPickFlag);
}

void TfrmVQPickUpDialog::LayOutPeople()
{
    pnlTitle->setFixedHeight(TITLE_HEIGHT);
    pnlTitle->setFont(MakeFont("宋体", 10, {.bold = true}));
    pnlTitle->SetColor(clNone);
    pnlTitle->SetAlignment(Qt::AlignLeft);
    FramePickAddress->btnAdd->SetCaption("新增提货人");
    LayOutPerson(pnlZT, FramePickAddress,
                 {MakeCell("lbgPass", "提货密码", {edtTHPass}), MakeCell("lbgPass2", "确认密码", {edtTHPass2})}, mmoZT);
    LayOutPerson(pnlDG, FrameRecvAddress, {lbgFeerate}, mmoDG);
    connect(radZT, &QRadioButton::toggled, this, &TfrmVQPickUpDialog::ShowWay);
}

void TfrmVQPickUpDialog::InitForm()
{
    TfrmTZPDialogFormBase::InitForm();
    const bool mayBorrow = GetSelfParams().Config.RentEnabled;
    // Without borrowing the row shrinks from 40 to 10 pixels, and the form loses the same 30, from
    // 590 to 560.
    pnlPickFlag->setFixedHeight(mayBorrow ? PICK_FLAG_HEIGHT : EMPTY_PICK_FLAG_HEIGHT);
    btnP->setVisible(mayBorrow);
    btnB->setVisible(mayBorrow);
    // Both buttons start unchecked and are already connected, so checking them here runs
    // ShowPickFlag and ShowWay, which give the dialog its first look. btnP is checked even when
    // hidden, so an application without the choice is not a loan.
    btnP->setChecked(true);
    radZT->setChecked(true);
    resize(FORM_WIDTH, mayBorrow ? FORM_HEIGHT_WITH_PICK_FLAG : FORM_HEIGHT);
}

void TfrmVQPickUpDialog::PrepareForm()
{
    TfrmTZPDialogFormBase::PrepareForm();
    const TConfig& config = GetSelfParams().Config;
    QueryMoney();
    FramePickAddress->ShowCompact();
    FrameRecvAddress->ShowCompact();
    if (config.ComboxChooseDepotFlag)
        lbgDepot->OfferList(DepotsOfWare(wareId_));
    // If the ware or the settings leave one way, it is checked and the other disabled: for ByMail,
    // radDG is checked and radZT greyed. Otherwise both stay open and the choice from InitForm
    // stands.
    if (const auto only = OnlyPickWay(GetWareField(wareId_, "PICKTYPE"), config.PickUpKind)) {
        const bool mails = only == PickWay::ByMail;
        (mails ? radDG : radZT)->setChecked(true);
        (mails ? radZT : radDG)->setEnabled(false);
    }
    // The remembered depot may come from an application for another ware; whether it takes this
    // one is asked in Commit.
    lbgDepot->Choose(LoadLastDepot());
}

bool TfrmVQPickUpDialog::Commit()
{
    // The check and the request both use this one snapshot, so what is sent is what was checked.
    const PickUpApplication application = Application();
    // Asked at every attempt, because the trader may choose another depot after a refusal. It has
    // to come before CheckPickUp, which is given terms_.
    terms_.depotTakesWare = DepotTakesWare(application.depotId, wareId_);
    if (!Passes(this, CheckPickUp(application, terms_)))
        return false;

    const FieldList body = PickUpRequest(application);
    // The failure and unknown texts are functions because their reason is known only after
    // sending. The caption and the identity take their quantity from body, so they name what is
    // sent.
    const LoggedCommand command{
        .protocol = "PL_PickApply",
        .body = body,
        .question = MessageText("m2026"),
        .log = LogKind::Order,
        .successText = MessageText("m2027"),
        .failureText = [](const QString& reason) { return MessageText("m2028", reason); },
        .unknownText = [](const QString& reason) { return ValueText("v2079", reason); },
        .caption = MessageText("m2203", body.Text("WAREID"), lbgDepot->Chosen().name, body.Text("PICKNUM")),
        .checkIn = ReplaceWords("提货明细"),
        // Neither the way nor the contact makes it another application of the same goods.
        .identity = {{"WAREID", body.Text("WAREID")},
                     {"DEPOTID", body.Text("DEPOTID")},
                     {"PICKNUM", body.Text("PICKNUM")}},
        .catchUp = {this, [this] { QueryMoney(); }},
    };
    return command.Send();
}

void TfrmVQPickUpDialog::done(int result)
{
    // Qt calls done() for accepting and rejecting alike, so the style numbers are cleared and the
    // depot is remembered after a cancelled dialog too.
    ClearStyleNums();
    // A settings file that cannot be written must not keep an accepted application open.
    RunHandler([this] { SaveLastDepot(lbgDepot->Chosen()); });
    TfrmTZPDialogFormBase::done(result);
}

void TfrmVQPickUpDialog::QueryMoney()
{
    // A failed query changes neither the amount in terms_ nor the cell, so the figure shown and
    // the figure checked stay the same.
    if (TOperationDataGeneral request; request.Execute("PL_QueryMoney")) {
        terms_.availableMoney = request.GetCurr("ENABLEMONEY");
        lbgMoney->SetValue(FormatMoneyText(terms_.availableMoney.ToString()));
    }
}

void TfrmVQPickUpDialog::ShowWay()
{
    const bool inPerson = radZT->isChecked();
    // Hiding comes first, or the dialog would grow to hold both.
    (inPerson ? pnlDG : pnlZT)->hide();
    (inPerson ? pnlZT : pnlDG)->show();
    pnlTitle->SetCaption(ReplaceWords(inPerson ? "提货人信息" : "收货人信息"));
}

void TfrmVQPickUpDialog::ShowPickFlag()
{
    for (TQ7BitBtn* button : {btnP, btnB}) {
        const Color face = button->isChecked() ? Theme().UI_COLOR_PAGE_SELECT_FRAME : clWhite;
        button->SetColor(face);
        button->SetFlatButtonColor(face);
        SetFontColor(button, button->isChecked() ? clWhite : clWindowText);
    }
}

void TfrmVQPickUpDialog::ChooseSpecification()
{
    // Both ways of choosing end in SetSpecification: the map page through the callback given to
    // specificationPage_ in the constructor, the dialog directly, and only after OK.
    if (const TConfig& config = GetSelfParams().Config; config.DepotMapEnabled) {
        const FieldList values{{"FIRMID", GetParams().User.FirmID}, {"WAREID", wareId_}, {"HOLDNUM", terms_.maximum}};
        return specificationPage_.Open(FillAddress(config.DepotMapUrl, values));
    }
    const auto dialog = CreateForm<TfrmTZPSpecInfo>(wareId_);
    PlaceBelowControl(dialog.get(), edtSpec);
    if (dialog->ShowModal() == mrOk)
        SetSpecification(dialog->Chosen());
}

void TfrmVQPickUpDialog::SetSpecification(Specification specification)
{
    specification_ = std::move(specification);
    edtSpec->SetText(specification_.displayText);
    edtNum->SetValue(specification_.quantity);
    // What is sent is what is shown, and the edit rounds.
    specification_.quantity = edtNum->GetValue();
    // The freight is worked out last, from the quantity read back. If the edit kept two decimals,
    // 1.234 would be shown, sent and priced as 1.23.
    lbgFeerate->SetValue(FreightText(specification_.quantity, terms_.freightRate));
}

// The contact and the memo come from the panel of the chosen way, so entries left in the other are
// not used. The passwords are read for either way.
PickUpApplication TfrmVQPickUpDialog::Application() const
{
    const bool inPerson = radZT->isChecked();
    return {.wareId = wareId_,
            .depotId = lbgDepot->Chosen().id,
            .specification = specification_,
            .way = inPerson ? PickWay::InPerson : PickWay::ByMail,
            .contact = (inPerson ? FramePickAddress : FrameRecvAddress)->GetChosenRow(),
            .password = edtTHPass->GetText(),
            .repeatedPassword = edtTHPass2->GetText(),
            .memo = (inPerson ? mmoZT : mmoDG)->GetText(),
            .borrows = btnB->isChecked()};
}

void ApplyForPickUp(TFrameCxDBGridBase& list, const GridRow& row)
{
    // The list may be destroyed while the dialog is open; the QPointer is then null and no row is
    // written.
    const QPointer opener = &list;
    const Currency maximum = row.Amount("ENABLEPICKNUM");
    const auto dialog = CreateForm<TfrmVQPickUpDialog>(row.Text("WAREID"), row.Text("WARENAME"), maximum);
    // The row is corrected without a new query: with 10 available and 3 applied for, it shows 7.
    // After any other result it keeps its value.
    if (dialog->ShowModal() == mrOk && opener)
        opener->SetRowValue(row, "ENABLEPICKNUM", (maximum - dialog->Quantity()).ToString());
}
