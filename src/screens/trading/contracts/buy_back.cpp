#include "screens/trading/contracts/buy_back.h"

#include "core/params/texts.h"
#include "core/session/table_reading.h"
#include "core/session/wares.h"
#include "core/text/display_text.h"
#include "platform/font.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"
#include "screens/trading/contracts/logged_command.h"

#include <QScrollArea>

namespace {

constexpr int DIALOG_WIDTH = 450;
constexpr int HEIGHT_WITHOUT_TERMS = 220;
constexpr int HEIGHT_WITH_TERMS = 420;
constexpr int TERM_LINE_HEIGHT = 20;
constexpr int TERMS_PADDING = 5;
constexpr char WITHDRAWN[] = "D";

QString TermLine(const FieldList& term)
{
    const QString start = term.Text("SDATE");
    const QString period =
        start.isEmpty() ? "不限" : FormatDateText(start) + "  至  " + FormatDateText(term.Text("EDATE"));
    return Format("%-45s %-10s", period, term.Text("PRICE"));
}

} // namespace

TfrmVQBuyBackDialog::TfrmVQBuyBackDialog(const GridRow& holding)
    : holding_(holding)
    , edtPrice(MakeDecimalEdit("edtPrice"))
    , edtNum(MakeDecimalEdit("edtNum"))
    , pnlMore(MakeControl<FlatPanel>("pnlMore"))
    , lblMemo(MakeLabel("lblMemo", {}))
{
    setWindowTitle("回购申请");
    const QString ware = holding.Text("WAREID");

    auto* terms = new ValueTable;
    terms->AddValue("lbgWareID", "商品代码", ware);
    terms->AddValue("lbgWareName", "商品名称", holding.Text("WARENAME"));
    lbgPrice = terms->AddInput("lbgPrice", "回购价格", edtPrice);
    lbgPrice->layout()->addWidget(MakeButton("Q7BitBtn1", "查看回购约定", [this] { ShowTerms(true); }));
    edtPrice->SetTabOnEnter(true);
    if (const Currency fixedPrice = holding.Amount("GOBACKPRICE"); fixedPrice > 0) {
        lbgPrice->SetValue(fixedPrice.ToString());
        edtPrice->hide();
    }

    auto* quantity = new ValueTable;
    quantity->AddInput("lbgNum", "回购数量", edtNum, GetWareUnit(ware));
    edtNum->SetTabOnEnter(true);

    LayOutTerms();
    QBoxLayout* stack = MakeTableStack(Q7Container1);
    stack->addWidget(terms);
    stack->addWidget(pnlMore, 1);
    stack->addWidget(quantity);
    setTabOrder(edtPrice, edtNum);
}

void TfrmVQBuyBackDialog::PrepareForm()
{
    TfrmTZPDialogFormBase::PrepareForm();
    ShowTerms(false);
    LoadTerms();
    (edtPrice->isHidden() ? edtNum : edtPrice)->setFocus();
}

bool TfrmVQBuyBackDialog::Commit()
{
    if (!CheckInput())
        return false;
    const QString price = edtPrice->isHidden() ? lbgPrice->GetValue() : edtPrice->GetText();
    const LoggedCommand application{
        .protocol = "PL_HG_Apply",
        .body = {{"FDATE", holding_.Text("FDATE")},
                 {"CONTNO", holding_.Text("CONTNO")},
                 {"WAREID", holding_.Text("WAREID")},
                 {"PRICE", price},
                 {"NUM", edtNum->GetText()}},
        .question = MessageText("m2032"),
        .log = LogKind::Order,
        .successText = MessageText("m2033"),
        .failureText = [](const QString& reason) { return MessageText("m2034", reason); },
        .unknownText = [](const QString& reason) { return ValueText("v2080", reason); },
        .caption = MessageText("m2200", holding_.Text("WAREID"), holding_.Text("CONTNO"), price, edtNum->GetText()),
        .checkIn = ReplaceWords("回购申请明细"),
    };
    return application.Send();
}

void TfrmVQBuyBackDialog::LayOutTerms()
{
    pnlMore->SetColor(clWhite);
    pnlMore->SetBorder(PanelBorder::Flat);
    lblMemo->setFont(MakeFont("宋体"));
    lblMemo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* lines = new QScrollArea;
    lines->setFrameShape(QFrame::NoFrame);
    lines->setFocusPolicy(Qt::NoFocus);
    lines->setBackgroundRole(QPalette::Base);
    lines->setWidgetResizable(true);
    lines->setWidget(lblMemo);

    auto* grid = new QGridLayout(pnlMore);
    grid->addWidget(MakeLabel("lblTitle", "发售时回购约定条款"), 0, 0);
    grid->addWidget(MakeButton("btnHide", "收起", [this] { ShowTerms(false); }), 0, 1, Qt::AlignRight);
    grid->addWidget(lines, 1, 0, 1, 2);
}

void TfrmVQBuyBackDialog::LoadTerms()
{
    QStringList lines;
    ReadResourceRows("TB_VQ_GOBACK", {"WAREID", "SDATE", "EDATE", "PRICE"}, [&](const FieldList& term) {
        if (SameText(term.Text("WAREID"), holding_.Text("WAREID")))
            lines.append(TermLine(term));
    });
    lblMemo->setText(Trim(lines.join(u'\n')));
    lblMemo->setMinimumHeight(TERM_LINE_HEIGHT * static_cast<int>(lines.size()) + TERMS_PADDING);
}

void TfrmVQBuyBackDialog::ShowTerms(bool shown)
{
    pnlMore->setVisible(shown);
    Q7Container1->layout()->activate();
    setFixedSize(DIALOG_WIDTH, shown ? HEIGHT_WITH_TERMS : HEIGHT_WITHOUT_TERMS);
}

bool TfrmVQBuyBackDialog::CheckInput()
{
    return (edtPrice->isHidden() || RequirePositive(edtPrice, "m2030")) && RequirePositive(edtNum, "m2031")
           && Require(edtNum->GetValue() <= holding_.Amount("HOLDNUM"), "m2036", edtNum);
}

TVQFrameBuyBack::TVQFrameBuyBack()
    : QueryPagesFrame({"待回购", "回购申请明细"})
{
}

void TVQFrameBuyBack::CreateLists()
{
    CreateList<TTZPFrameThisQueryBase>(Page->widget(0), "QueryBuyBack", OpenApplyDialog);
    applications_ = CreateList<TTZPFrameThisQueryBase>(Page->widget(1), "QueryTodayBuyBack",
                                                       [this](const GridRow& row) { CancelApplication(row); });
}

void TVQFrameBuyBack::OpenApplyDialog(const GridRow& holding)
{
    if (SameText(holding.Text("ALLOWGOBACK"), "N"))
        ShowError(MessageText("m2029"));
    else
        CreateForm<TfrmVQBuyBackDialog>(holding)->ShowModal();
}

void TVQFrameBuyBack::CancelApplication(const GridRow& application)
{
    const QString serial = application.Text("SERIALNO");
    const LoggedCommand withdrawal{
        .protocol = "PL_HG_Repeal",
        .body = {{"WAREID", application.Text("WAREID")}, {"FDATE", application.Text("FDATE")}, {"SERIALNO", serial}},
        .question = MessageText("m2035"),
        .log = LogKind::Cancel,
        .successText = ValueText("v1008", serial),
        .failureText = [&](const QString& reason) { return ValueText("v1009", serial, reason); },
        .unknownText = [&](const QString& reason) { return ValueText("v2081", serial, reason); },
        .caption = MessageText("m2201", serial),
        .checkIn = ReplaceWords("回购申请明细"),
    };
    if (withdrawal.Send())
        applications_->SetRowValue(application, "STATUS", WITHDRAWN);
}
