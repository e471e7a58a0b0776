/*
 * Shows one application on three pages and lets its depot or password be changed from the card.
 * PrepareForm fills the card, the stock request and the tracking page from the fields of the row,
 * and the kind of list chooses between the current and the historical function codes. The stock is
 * asked for only when its page is opened. A new depot name is kept in newDepotName_, which
 * ShowPickUpDetails writes back to the row once the dialog has closed.
 */
#include "screens/trading/delivery/pick_up_details.h"

#include "controls/panels/label_grid.h"
#include "controls/theme/theme.h"
#include "core/business/host_query.h"
#include "core/dictionary/xml_base.h"
#include "core/host/module_files.h"
#include "core/settings/self_params.h"
#include "platform/files.h"
#include "platform/text.h"
#include "screens/framework/base/page_control.h"
#include "screens/framework/base/web_browser_frame.h"
#include "screens/framework/query/history_query_frame.h"
#include "screens/trading/delivery/choice_page.h"
#include "screens/trading/delivery/detail_card.h"
#include "screens/trading/delivery/pick_info_edit.h"

#include <QPainter>

namespace {

constexpr QSize FORM_SIZE(640, 580);
constexpr int MARGIN = 10;
constexpr int STYLES_HEIGHT = 100;
constexpr char MAILED[] = "1";
constexpr char DEFAULT_STYLE_FONT[] = "微软雅黑,10,,0,clWindowText,GB2312_CHARSET";

// The values are the positions of the pages, so they must follow the order of the AddPage calls in
// the constructor.
enum PageIndex { CARD_PAGE, STOCK_PAGE, TRACKING_PAGE };

/// Pages whose current tab is filled with the accent colour, which runs on along the top of the page.
class AccentPages : public PageControl {
public:
    explicit AccentPages(QWidget* parent)
        : PageControl(parent)
    {
        SetColors({.background = Theme().UI_COLOR_PAGE_BACK,
                   .frame = Theme().UI_COLOR_PANEL_FRAME,
                   .selectedTab = Theme().UI_COLOR_PAGE_SELECT_FRAME,
                   .unselectedTab = Theme().UI_COLOR_PAGE_BACK,
                   .selectedText = clWhite,
                   .unselectedText = Theme().UI_COLOR_PAGE_TEXT_UNSELECT,
                   .hotText = Theme().UI_COLOR_PAGE_TEXT_HOT});
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        PageControl::paintEvent(event);
        QPainter painter(this);
        // The parent of the current page is the area below the tabs, so the line takes the pixel
        // row just above it: with the area at y 28, row 27. There must be a current page by the
        // time this paints, as currentWidget() is used without a check. The base has painted by
        // now and cannot cover the line.
        FillRect(painter, {0, currentWidget()->parentWidget()->y() - 1, width(), 1}, Colors().selectedTab);
    }
};

/// None for a missing file. A damaged one ends the process, as every damaged part of the installation does.
std::unique_ptr<TXMLBase> OpenDescription(const QString& name)
{
    const QString file = GetModulePath() + name;
    return FileExists(file) ? std::make_unique<TXMLBase>(file) : nullptr;
}

/// Empty until the parcel has been handed to a carrier.
QString TrackingAddress(const QString& pattern, const FieldList& application)
{
    const QString company = application.Text("EXPRESS_COMPANY");
    const QString number = application.Text("EXPRESS_NO");
    // One part without the other gives no address either, and ShowTracking then leaves the browser
    // hidden.
    if (company.isEmpty() || number.isEmpty())
        return {};
    return FillAddress(Trim(pattern), {{"EXP_COMPANY", company}, {"EXP_POSTID", number}});
}

} // namespace

TfrmVQPickUpMore::TfrmVQPickUpMore(FieldList application, PickList list)
    : Page(MakeControl<AccentPages>("Page"))
    , sbxPickInfo(MakeControl<DetailCard>("sbxPickInfo"))
    , sbxSpecInfo(MakeControl<DetailCard>("sbxSpecInfo"))
    , QueryPickMore(DesignFrame<TTZPFrameShareQueryBase>("QueryPickMore"))
    , FrameWeb(DesignFrame<TFrameWebBrowserBase>("FrameWeb"))
    , application_(std::move(application))
    , list_(list)
{
    setWindowTitle("提货明细");
    resize(FORM_SIZE);
    // With no OK button the dialog's result says nothing about a change, so callers look at
    // NewDepotName instead.
    btnOk->hide();
    btnCancel->SetCaption("返 回");
    Fill(Q7Container1, Page);

    QLabel* stylesTitle = MakeLabel("lblSpecInfo", "提货规格");
    stylesTitle->setFont(MakeFont("宋体", 10, {.bold = true}));
    SetFontColor(stylesTitle, Theme().UI_COLOR_DEFAULT_FONT);
    sbxSpecInfo->setFixedHeight(STYLES_HEIGHT);
    auto* cards = new QVBoxLayout(Page->AddPage("TabSheet1", "  提货信息  "));
    cards->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
    cards->addWidget(sbxPickInfo, 1);
    cards->addWidget(stylesTitle);
    cards->addWidget(sbxSpecInfo);

    QueryPickMore->Q7ContainerTool->hide();
    Fill(Page->AddPage("TabSheet2", "  提货库存明细  "), QueryPickMore);

    // The caption is what the trader sees for as long as the browser that fills the panel is
    // hidden.
    auto* tracking = MakeControl<FlatPanel>("pnlExpress", "暂无物流信息");
    tracking->SetColor(Theme().UI_COLOR_PANEL_BACK);
    SetFontColor(tracking, Theme().UI_COLOR_DEFAULT_FONT2);
    Fill(tracking, FrameWeb);
    FrameWeb->hide();
    Fill(Page->AddPage("TabSheet3", "  物流信息  "), tracking);

    connect(sbxPickInfo, &DetailCard::OnButtonClick, this, &TfrmVQPickUpMore::EditPickInfo);
    // The page can change before ShowStock has set up the frame; the check on Initialized() keeps
    // such a change from sending a query.
    connect(Page, &PageControl::OnChange, this, [this] {
        if (Page->currentIndex() == STOCK_PAGE && QueryPickMore->Initialized())
            QueryPickMore->QueryIfIdle();
    });
}

void TfrmVQPickUpMore::PrepareForm()
{
    TfrmTZPDialogFormBase::PrepareForm();
    Page->setCurrentIndex(CARD_PAGE);
    ShowCards();
    ShowStock();
    ShowTracking();
}

// The two fields that name the application in a request; the styles and the stock are both asked
// for by them.
FieldList TfrmVQPickUpMore::ApplicationKey() const
{
    return {{"FDATE", application_.Text("FDATE")}, {"WATERID", application_.Text("WATERID")}};
}

void TfrmVQPickUpMore::ShowCards()
{
    // Without this file the card is left unfilled, whereas the styles below have a built-in
    // description to fall back on.
    if (const auto description = OpenDescription("XMLS\\PickInfo.xml"))
        sbxPickInfo->ShowApplication(description->Root(), application_);

    const auto styles = QueryHostRows(list_ == PickList::History ? "VQ_10008" : "VQ_10007", ApplicationKey());
    if (const auto description = OpenDescription("XMLS\\SpecInfo.xml"))
        return sbxSpecInfo->ShowStyles(description->Root(), styles);
    // Replaces a missing SpecInfo.xml with a single element that holds the two fonts. A pugi node
    // is only a handle into its document, so builtIn has to live until ShowStyles returns.
    pugi::xml_document builtIn;
    const pugi::xml_node root = builtIn.append_child("Root");
    for (const char* font : {"CaptionFont", "ValueFont"})
        SetAttribute(root, font, DEFAULT_STYLE_FONT);
    sbxSpecInfo->ShowStyles(root, styles);
}

void TfrmVQPickUpMore::ShowStock()
{
    // This only prepares the request; the page change handler in the constructor sends it.
    QueryPickMore->ShowFrame();
    QueryPickMore->SetFunctionCode(list_ == PickList::History ? "HISQueryPickMore" : "DBQueryPickMore");
    for (const FieldItem& item : ApplicationKey())
        QueryPickMore->RequestParams.Set(item.name, item.value);
}

void TfrmVQPickUpMore::ShowTracking()
{
    const bool mailed = application_.Text("PICKTYPE") == MAILED;
    Page->setTabVisible(TRACKING_PAGE, mailed);
    // A mailed application keeps its page even without an address. With PICKTYPE "1" and no
    // EXPRESS_NO, the tab is visible and shows the panel's caption.
    if (const QString address = TrackingAddress(GetSelfParams().Config.ExpressUrl, application_);
        mailed && !address.isEmpty()) {
        FrameWeb->ShowFrame();
        // Hiding the browser again after a failed start brings the caption back.
        if (!FrameWeb->Navigate(address))
            FrameWeb->hide();
    }
}

void TfrmVQPickUpMore::EditPickInfo(int tag, TQ7LabelGrid* cell)
{
    const auto kind = static_cast<PickEditKind>(tag);
    // The tag is a plain number and the cast accepts any: 0 is Depot, 1 is Password, and a 2 ends
    // here.
    if (kind != PickEditKind::Depot && kind != PickEditKind::Password)
        return;
    const auto dialog = CreateForm<TfrmVQPickInfoEdit>(kind, application_);
    // Only a depot has a name to show; a changed password leaves the cell and newDepotName_ as
    // they were.
    if (dialog->ShowModal() == mrOk && kind == PickEditKind::Depot) {
        newDepotName_ = dialog->DepotName();
        cell->SetValue(*newDepotName_);
    }
}

void ShowPickUpDetails(TFrameCxDBGridBase& list, const GridRow& row, PickList kind)
{
    // The modal dialog runs its own event loop, in which the list may be destroyed; the QPointer
    // is then null and the row is left alone.
    const QPointer opener = &list;
    const auto dialog = CreateForm<TfrmVQPickUpMore>(FieldList::Parse(row.ToText()), kind);
    dialog->ShowModal();
    if (dialog->NewDepotName() && opener)
        opener->SetRowValue(row, "DEPOTNAME", *dialog->NewDepotName());
}
