#include "screens/framework/market/cqcx_info_form.h"

#include "controls/buttons/button.h"
#include "controls/edits/field_layout.h"
#include "core/text/display_text.h"
#include "market/chart/chart_captions.h"
#include "market/quotes/ware.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/page_control.h"
#include "screens/framework/base/skin_handler.h"
#include "screens/framework/market/market_icons.h"

#include <QTreeWidget>

namespace {

constexpr char SECTION[] = "TFrmCqcxInfo";
constexpr char CAPTION[] = "权息资料";
constexpr QSize SIZE(395, 386);
constexpr int BORDER = 5;
constexpr int ROW_HEIGHT = 22;

} // namespace

void CqcxFormats::Load(const IniFile& language)
{
    // The file cannot keep a leading blank.
    const auto readPiece = [&](const char* key, QString& format) {
        if (const std::optional<QString> text = language.Find(SECTION, key))
            format = ' ' + *text;
    };
    cqcx_Num = language.ReadString(SECTION, "cqcx_Num", cqcx_Num);
    readPiece("cqcx_NumPrice", cqcx_NumPrice);
    readPiece("cqcx_NumSend", cqcx_NumSend);
    readPiece("cqcx_Dividend", cqcx_Dividend);
}

QString CqcxFormats::TextOf(const CqcxRecord& record) const
{
    const auto money = [](Currency amount) { return FormatNumber("0.##", amount); };
    QString text = FormatDateText(QString::number(record.date)) + Format(cqcx_Num, record.base);
    if (record.shares > 0 && record.price > 0)
        text += Format(cqcx_NumPrice, record.shares, money(record.price));
    else if (record.shares > 0)
        text += Format(cqcx_NumSend, record.shares);
    if (record.dividend > 0)
        text += Format(cqcx_Dividend, money(record.dividend));
    return text + ')';
}

TFrmCqcxInfo::TFrmCqcxInfo()
    : pgc1(MakeControl<PageControl>("pgc1"))
    , lv1(MakeControl<QTreeWidget>("lv1"))
    , btn1(MakeButton("btn1", "关闭"))
{
    setWindowTitle(CAPTION);
    SetBorderStyle(BorderStyle::Dialog);
    setFixedSize(SIZE);
    lv1->setHeaderHidden(true);
    lv1->setRootIsDecorated(false);
    lv1->setFrameShape(QFrame::NoFrame);
    Fill(pgc1->AddPage("ts1", CAPTION), lv1);
    btn1->SetModalResult(mrCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(BORDER, BORDER, BORDER, BORDER);
    layout->addWidget(pgc1, 1);
    layout->addWidget(btn1, 0, Qt::AlignRight);
}

void TFrmCqcxInfo::ShowWare(const TWareClass& ware)
{
    setWindowTitle(ware.WareName() + '(' + ware.WareID() + ')');
    const QIcon icon(QPixmap::fromImage(ExRightsIcon()));
    for (const CqcxRecord& record : ware.cqcx().Records()) {
        auto* row = new QTreeWidgetItem(QStringList(formats_.TextOf(record)));
        row->setIcon(0, icon);
        row->setSizeHint(0, {0, ROW_HEIGHT});
        lv1->insertTopLevelItem(0, row);
    }
}

void TFrmCqcxInfo::InitForm()
{
    TfrmBase::InitForm();
    ApplySkin(this);
    const IniFile language(GetMarketLangFileName());
    pgc1->setTabText(0, language.ReadString(SECTION, "PageCaption", pgc1->tabText(0)));
    btn1->SetCaption(language.ReadString(SECTION, "ButtonCaption", btn1->GetCaption()));
    formats_.Load(language);
}

void ShowCqcxInfo(const TWareClass* ware)
{
    const auto form = CreateForm<TFrmCqcxInfo>();
    if (ware)
        form->ShowWare(*ware);
    form->ShowModal();
}
