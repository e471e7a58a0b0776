/*
 * Sets a market grid between a tool bar with a search box and a hint line, and connects them. A
 * function code leads to a caption, an extension and a grid template, with a default template for
 * a code that is not found. InitFrame makes the connections and DoneFrame cuts them before it
 * empties the grid. Rows are delimited text under a key, and even the mark of the selected row is
 * written into that text.
 */
#include "screens/framework/grid/market_grid_frame.h"

#include "controls/edits/button_edit.h"
#include "controls/edits/field_layout.h"
#include "core/host/module_files.h"
#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "core/text/delimited_text.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/text.h"
#include "screens/framework/base/flat_panel.h"

namespace {

constexpr int TOOL_BAR_HEIGHT = 32;
constexpr int HINT_HEIGHT = 23;
constexpr int SEARCH_AREA_WIDTH = 278;
constexpr QSize SEARCH_BOX_SIZE(238, 26);
constexpr QSize SEARCH_PICTURE_SIZE(27, 25);
constexpr int SEARCH_BUTTON_WIDTH = 50;
constexpr int SEARCH_FONT_PIXELS = 14;
constexpr Color CREAM = 0xF0FBFF;

} // namespace

// The tree is built on `plMarketGrid` and the tool layout on `pnlTools`. Members are initialised
// in the order of their declaration, so those two panels must be declared before `Grid` and
// `tools_`.
TFrameMarketGrid::TFrameMarketGrid()
    : pnlTools(MakeControl<FlatPanel>("pnlTools"))
    , be_KeyWord(MakeControl<TQ7ButtonEdit>("be_KeyWord"))
    , img1(MakeControl<QLabel>("img1"))
    , plMarketGrid(MakeControl<FlatPanel>("plMarketGrid"))
    , pnlHint(MakeControl<FlatPanel>("pnlHint", "  提示信息"))
    , Grid(*new TQ7MarketGridWrap(new TVirtualDrawTree(plMarketGrid)))
    , tools_(new QHBoxLayout(pnlTools))
{
    Q7Container->SetFrameWidth(0);
    Q7Container->SetColor(clWhite);
    pnlTools->setFixedHeight(TOOL_BAR_HEIGHT);
    plMarketGrid->SetBorder(PanelBorder::Flat);
    pnlHint->setFixedHeight(HINT_HEIGHT);
    pnlHint->SetAlignment(Qt::AlignLeft);
    LayOutSearchBox();

    Fill(plMarketGrid, &Grid.Tree());
    Fill(Q7Container, pnlTools, 0);
    Fill(Q7Container, plMarketGrid);
    Fill(Q7Container, pnlHint, 0);
    pnlHint->hide();
}

void TFrameMarketGrid::SetFunctionCode(const QString& code)
{
    // The same code in other letter case counts as no change, so nothing is loaded again.
    if (SameText(code, functionCode_))
        return;
    functionCode_ = code;
    FunctionCodeChanged();
}

void TFrameMarketGrid::SetKeyFields(const QString& commaText)
{
    keyFields_ = SplitQuotedList(commaText);
}

void TFrameMarketGrid::UpdateRow(const QString& key, const QString& text)
{
    // A blank text is ignored, so it cannot wipe a row that is already there.
    if (!IsBlank(text))
        Grid.UpdateRow(key, text);
}

void TFrameMarketGrid::ClearGrid()
{
    Grid.ClearRows();
    // Only the run-time filters go; those of another origin stay.
    Grid.ClearFilters({.runTime = true});
}

void TFrameMarketGrid::SetFilter(const QString& field, const QString& symbol, const QString& value)
{
    // Lives until the return, so that removing the old filter and adding the new one fall within
    // one update. Each call replaces the run-time filters of the last, so two calls do not combine
    // their conditions.
    const MarketGridUpdate update(Grid);
    Grid.ClearFilters({.runTime = true});
    Grid.AddFilter(field, FieldType::String, symbol, value, FilterOrigin::RunTime);
}

void TFrameMarketGrid::ApplySearch(const QString& text)
{
    Grid.SetSearchText(text);
    // Called after the grid has the new text, so an override can rely on it.
    SearchChanged();
}

void TFrameMarketGrid::ShowHintText(const QString& text, Color color)
{
    // A blank text keeps the last hint. The panel itself is hidden by the constructor, and setting
    // a hint does not show it.
    if (IsBlank(text))
        return;
    SetFontColor(pnlHint, color);
    pnlHint->SetCaption(Now().toString("  hh:mm:ss ") + text);
}

void TFrameMarketGrid::InitFrame()
{
    TFrameContainerBase::InitFrame();
    connect(&Grid, &TQ7MarketGridWrap::OnComponentClick, this, &TFrameMarketGrid::ComponentClick);
    connect(&Grid, &TQ7MarketGridWrap::OnCellMouseDown, this, [this](const TreeCell& cell) { SelectRow(cell.node); });

    connect(be_KeyWord, &TQ7ButtonEdit::OnChange, this, [this] { ApplySearch(Trim(be_KeyWord->GetText())); });
    // The button and Escape merely clear the box; the search itself is left to the OnChange
    // handler.
    connect(be_KeyWord, &TQ7ButtonEdit::OnButtonClick, be_KeyWord, &TQ7ButtonEdit::Clear);
    connect(EventsOf(be_KeyWord), &ControlEvents::OnEnter, be_KeyWord, &QLineEdit::selectAll);
    EventsOf(be_KeyWord)->onKeyUp.Add(this, [this](const KeyStroke& key) { SearchKeyUp(key); });
    EventsOf(be_KeyWord)->onKeyDown.Add(this, [this](KeyStroke& key) {
        if (key.key == Qt::Key_Escape) {
            // Swallowed so that the key is spent on clearing the box and does not go on to close
            // something around it.
            key.Swallow();
            be_KeyWord->Clear();
        }
    });
    connect(EventsOf(img1), &ControlEvents::OnMouseClick, this, [this] {
        be_KeyWord->setFocus();
        be_KeyWord->selectAll();
    });
    LoadDefaultTemplate();
}

void TFrameMarketGrid::DoneFrame()
{
    // The grid itself goes with its tree, since one of its clicks may be what is ending this frame.
    Grid.disconnect(this);
    Grid.ClearRows();
    TFrameContainerBase::DoneFrame();
}

void TFrameMarketGrid::LoadDefaultTemplate()
{
    // Forgetting the code lets SetFunctionCode accept the same one again as a change.
    functionCode_.clear();
    Extension.clear();
    LoadTemplateIfExists("XMLS\\Mask.xml");
}

void TFrameMarketGrid::LoadFunctionTemplate()
{
    const TFunctionCodeItem* item = GetSelfParams().FunctionCodeXML.FindCode("SimpleFrame", functionCode_);
    // An unknown code ends with the default template and an empty function code; the caption stays
    // as it was.
    if (!item)
        return LoadDefaultTemplate();
    SetFrameCaption(item->FunctionName);
    Extension = item->Comm2;
    LoadTemplateIfExists(item->GridID);
}

void TFrameMarketGrid::AddTool(QWidget* control)
{
    // The layout already ends with a stretch and the search area. Inserting at 0, 1, 2 and so on
    // keeps the tools at the left, in the order in which they were added.
    tools_->insertWidget(toolCount_++, control);
}

void TFrameMarketGrid::SelectRow(int node)
{
    const MarketGridUpdate update(Grid);
    // Rewrites every row, so the old mark goes as the new one comes: node 2 of four rows gives N,
    // N, Y, N. A node that matches no position leaves all rows at N. The loop ends at the first
    // position without data.
    for (int position = 0; const auto row = Grid.GetRowData(position); ++position)
        UpdateRow(row->key, SetDelimitedValue(row->text, "SYS_SELECTED", position == node ? "Y" : "N"));
}

void TFrameMarketGrid::LayOutSearchBox()
{
    constexpr int button = TQ7ButtonEdit::MAIN_BUTTON;
    be_KeyWord->setFixedSize(SEARCH_BOX_SIZE);
    be_KeyWord->setFont(MakeFont("宋体", -SEARCH_FONT_PIXELS));
    be_KeyWord->setPlaceholderText("搜索");
    be_KeyWord->setToolTip("可输入数字、汉字、简拼进行模糊搜索 多个关键词之间空格分开 按 ESC 清空搜索内容");
    be_KeyWord->SetFocusColor(CREAM);
    be_KeyWord->SetBtnKind(button, bkReject);
    be_KeyWord->SetBtnWidth(button, SEARCH_BUTTON_WIDTH);
    be_KeyWord->SetBtnShortCut(button, {Qt::Key_F3});
    img1->setFixedSize(SEARCH_PICTURE_SIZE);
    img1->setAlignment(Qt::AlignCenter);
    img1->setPixmap(QPixmap::fromImage(ButtonKindGlyph(bkSearch)));

    TQ7Container* area = MakeContainer("Q7ContainerTool", 0);
    // The box takes 238 and the picture 27, which leaves 13 of the 278 for spacing.
    area->setFixedWidth(SEARCH_AREA_WIDTH);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(img1);
    row->addWidget(be_KeyWord);
    // A hidden widget takes no room in the layout, so the box stands alone until the picture is
    // shown.
    img1->hide();

    tools_->setContentsMargins(6, 0, 6, 0);
    tools_->addStretch();
    tools_->addWidget(area);
}

void TFrameMarketGrid::LoadTemplateIfExists(const QString& name)
{
    // A missing file is passed over without a message, and the grid keeps the template it has.
    if (const QString file = GetModulePath() + name; FileExists(file))
        Grid.LoadTemplate(file);
}

void TFrameMarketGrid::SearchKeyUp(const KeyStroke& key)
{
    // These shortcuts hang on the search box, so they work only while it has the focus.
    constexpr auto developerKeys = Qt::ControlModifier | Qt::ShiftModifier;
    if (key.Is(Qt::Key_S, developerKeys)) {
        SaveRows();
    } else if (key.Is(Qt::Key_H, developerKeys)) {
        ShowInfo(Format("功能码: %s %s文件名: %s %s主  键: %s %s扩  展: %s", functionCode_, "\n", Grid.TemplateFile(),
                        "\n", GetKeyFields(), "\n", Extension));
    }
}

void TFrameMarketGrid::SaveRows() const
{
    // With no rows, no file is written.
    if (Grid.Rows().empty())
        return;

    QString lines;
    // A separator inside a row becomes two spaces, so that each row stays one record on its line.
    for (const TMarketData& row : Grid.Rows())
        lines += ReplaceSeparator(Trim(row.text), ROW_SEPARATOR, "  ") + "\r\n";
    // Without a function code the name is the day, such as 20240131, so all such saves of one day
    // share a name.
    const QString name = IsBlank(functionCode_) ? Today().toString("yyyyMMdd") : functionCode_;
    if (QString error; !WriteTextFile(GetModulePath() + "Data\\" + name + ".dat", lines, &error))
        ShowError(error);
}
