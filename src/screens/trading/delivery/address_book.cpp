/*
 * Shows an address book as cards in a grid and sends additions, changes and deletions to the
 * business server. One frame class serves both books, and an AddressBookKind holds the codes,
 * texts, fields and dialog in which they differ. Every edit ends in SendEdit, which asks, sends
 * and, on success, fills the grid again through QueryData. Ticking a card stays local: it rewrites
 * CHECK on the cards and remembers the row for GetChosenRow.
 */
#include "screens/trading/delivery/address_book.h"

#include "core/business/business_call.h"
#include "core/business/host_query.h"
#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "platform/text.h"
#include "screens/trading/delivery/address_dialogs.h"

#include <QPainter>

#include <span>

/// All in which the two books differ.
struct AddressBookKind {
    const char* functionCode;
    const char* queryId;
    const char* businessCode;
    std::span<const char* const> fields;
    // A pointer to a settings member instead of a number, so the limit is read at the moment an
    // entry is added.
    int ConfigKeys::*maxEntries;
    const char* fullMessage;
    const char* savedText;
    const char* failedText;
    const char* addCaption;
    const char* hint;
    std::unique_ptr<AddressDialog> (*makeDialog)(const FieldList& entry);
};

namespace {

constexpr int COMPACT_TOOLS_HEIGHT = 23;
constexpr int TICK_BOX_SIZE = 16;
constexpr Color TICK_COLOR = 0xD07B2F;
// Indexed by EditType, so the order must follow its enumerators: Add asks m2055, Change m2056 and
// Delete m2057.
constexpr const char* EDIT_QUESTIONS[] = {"m2055", "m2056", "m2057"};

// Gives both dialogs the same signature, so that either can stand in the table as a plain function
// pointer.
template <typename Dialog>
std::unique_ptr<AddressDialog> MakeDialog(const FieldList& entry)
{
    return CreateForm<Dialog>(entry);
}

constexpr const char* RECEIVER_FIELDS[] = {"RECV_NAME", "RECV_TEL", "RECV_ADDRESS", "ISDEFAULT"};
constexpr AddressBookKind RECEIVERS{
    .functionCode = "RecvAddr",
    .queryId = "VQ_10013",
    .businessCode = "151001",
    .fields = RECEIVER_FIELDS,
    .maxEntries = &ConfigKeys::MaxRecvAddressCount,
    .fullMessage = "m2059",
    .savedText = "v2014",
    .failedText = "v2015",
    .addCaption = "新增收货地址",
    .hint = "请勾选收货地址,如果没有勾选使用默认收货地址",
    .makeDialog = MakeDialog<TfrmVQRecvAddressDialog>,
};

constexpr const char* PICKER_FIELDS[] = {"PICKNAME", "PICKCARDNO", "CARNO", "PICKTEL", "ISDEFAULT"};
constexpr AddressBookKind PICKERS{
    .functionCode = "PickAddr",
    .queryId = "VQ_10014",
    .businessCode = "151002",
    .fields = PICKER_FIELDS,
    .maxEntries = &ConfigKeys::MaxPickAddressCount,
    .fullMessage = "m2062",
    .savedText = "v2017",
    .failedText = "v2018",
    .addCaption = "新增提货地址",
    .hint = "请勾选提货地址,如果没有勾选使用默认提货地址",
    .makeDialog = MakeDialog<TfrmVQPickAddressDialog>,
};

// The white tick is drawn in both states; on the white box of the unticked state it simply can't
// be seen.
QImage DrawTickBox(bool ticked)
{
    QImage box(TICK_BOX_SIZE, TICK_BOX_SIZE, QImage::Format_ARGB32_Premultiplied);
    box.fill(ToQColor(ticked ? TICK_COLOR : clWhite));
    QPainter painter(&box);
    DrawBorder(painter, box.rect(), ticked ? TICK_COLOR : clGray);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawPolyline(QPolygon({{4, 8}, {7, 11}, {12, 5}}));
    return box;
}

FieldList FieldsOf(const TMarketData& row)
{
    return FieldList::Parse(Trim(row.text));
}

} // namespace

// The class declares btnAdd before kind_, so the button is made first and must take its caption
// from the parameter, not from the member. The handler may use kind_, as it runs only on a click.
AddressBookFrame::AddressBookFrame(const AddressBookKind& kind)
    : btnAdd(MakeButton("btnAdd", kind.addCaption, [this] { AddEntry(); }))
    , kind_(kind)
{
    AddTool(btnAdd);
    pnlHint->SetCaption(kind.hint);
    pnlHint->show();
}

void AddressBookFrame::QueryData()
{
    const MarketGridUpdate update(Grid);
    ClearGrid();
    // Emptied first, because the new answer may hold no default entry. A tick set by hand is lost
    // with each query, and the default entry is ticked again.
    defaultRow_ = chosenRow_ = {};
    for (const FieldList& record : QueryHostRows(kind_.queryId)) {
        // The server's KEYID is repeated as KEY, which ToggleTick compares with the key of each
        // card.
        FieldList row = FieldList{{"KEY", record.Text("KEYID")}}.Add(record);
        if (IsDefaultEntry(row))
            defaultRow_ = chosenRow_ = row;
        UpdateRow(record.Text("KEYID"), row.Add("CHECK", IsDefaultEntry(record) ? 1 : 0).ToText());
    }
}

void AddressBookFrame::ShowCompact()
{
    pnlTools->setFixedHeight(COMPACT_TOOLS_HEIGHT);
    for (QWidget* tool : QWidgetList{btnAdd, be_KeyWord})
        tool->setFixedHeight(COMPACT_TOOLS_HEIGHT - 2);
    pnlHint->hide();
    ShowFrame();
}

void AddressBookFrame::InitFrame()
{
    TFrameMarketGrid::InitFrame();
    auto* images = new TQ7PngImageList(this);
    images->setObjectName("img_16");
    // Index 0 is the empty box and index 1 the ticked one, the same numbers that CHECK takes.
    for (const bool ticked : {false, true})
        images->Add(DrawTickBox(ticked));
    Grid.SetImages(images);
    SetFunctionCode(kind_.functionCode);
    QueryData();
}

void AddressBookFrame::FunctionCodeChanged()
{
    TFrameMarketGrid::FunctionCodeChanged();
    LoadFunctionTemplate();
}

void AddressBookFrame::ComponentClick(const ComponentClickInfo& click)
{
    const auto card = Grid.GetRowData(click.node);
    if (!card)
        return;
    if (SameText(click.name, u"CHECK"))
        ToggleTick(FieldsOf(*card));
    else if (SameText(click.name, u"lblEdit"))
        EditEntry(EditType::Change, FieldsOf(*card));
    else if (SameText(click.name, u"lblDel"))
        SendEdit(EditType::Delete, FieldsOf(*card));
}

// A click on a ticked card empties chosenRow_, so that GetChosenRow falls back to the default
// entry. At most one entry is chosen, hence every card is rewritten, not just the clicked one. The
// loop walks a copy of the rows, since UpdateRow writes to the grid meanwhile.
void AddressBookFrame::ToggleTick(const FieldList& row)
{
    chosenRow_ = row.Int("CHECK") == 0 ? row : FieldList();
    const MarketGridUpdate update(Grid);
    // Also the cards that the search hides.
    for (const TMarketData& card : std::vector(Grid.Rows()))
        UpdateRow(card.key, FieldsOf(card).Set("CHECK", card.key == chosenRow_.Text("KEY") ? 1 : 0).ToText());
}

void AddressBookFrame::AddEntry()
{
    // With a limit of 10, a tenth entry can still be added, and the next attempt gets the warning.
    if (const int most = GetSelfParams().Config.*kind_.maxEntries; GetRowCount() >= most)
        ShowWarning(MessageText(kind_.fullMessage, most));
    else
        EditEntry(EditType::Add, {});
}

void AddressBookFrame::EditEntry(EditType type, const FieldList& row)
{
    // An unchanged entry doesn't end with mrOk, so nothing is sent for it. The dialog doesn't
    // carry the key, which is therefore put back from the row; a new entry has none.
    if (const auto dialog = kind_.makeDialog(row); dialog->ShowModal() == mrOk)
        SendEdit(type, dialog->Entry().Add("KEYID", row.Text("KEYID")));
}

void AddressBookFrame::SendEdit(EditType type, const FieldList& row)
{
    const int typeCode = static_cast<int>(type);
    if (!Confirm(MessageText(EDIT_QUESTIONS[typeCode])))
        return;

    FieldList fields{{"KEYID", row.Text("KEYID")}, {"EDITTYPE", typeCode}};
    // Picked by the book's own names, so that grid fields such as KEY and CHECK aren't sent along.
    for (const char* name : kind_.fields)
        fields.Add(name, row.Text(name));
    // After a failure the grid is left as it was, since it is changed only by reading the book
    // again.
    if (const RequestResult result = BusinessExecute(kind_.businessCode, fields); !result)
        return ShowError(ValueText(kind_.failedText, result.Reason()));
    ShowInfo(ValueText(kind_.savedText));
    QueryData();
}

TVQFrameRecvAddress::TVQFrameRecvAddress()
    : AddressBookFrame(RECEIVERS)
{
}

TVQFramePickAddress::TVQFramePickAddress()
    : AddressBookFrame(PICKERS)
{
}
