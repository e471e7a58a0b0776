#include "screens/framework/dialogs/ware_more_form.h"

#include "controls/edits/field_layout.h"
#include "controls/panels/label_grid.h"
#include "core/host/module_files.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "platform/environment.h"
#include "platform/font.h"
#include "platform/text.h"
#include "platform/xml.h"
#include "screens/framework/base/flat_panel.h"
#include "screens/framework/base/tags.h"
#include "screens/framework/dialogs/cell_description.h"

#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

namespace {

constexpr QSize FORM_SIZE(660, 360);
constexpr int ROW_PITCH = 28;
constexpr int FIRST_LEFT = 10;
constexpr int FIRST_TOP = 2;
constexpr int COLUMN_GAP = 20;
constexpr int SPACE_BELOW = 50;
constexpr Color RULE_COLOR = 0xBFBFBF;

/// A panel with a line under each row of cells.
class RuledPanel : public FlatPanel {
public:
    using FlatPanel::FlatPanel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        FlatPanel::paintEvent(event);
        QPainter painter(this);
        const int bottom = childrenRect().bottom();
        for (int y = ROW_PITCH; y - ROW_PITCH < bottom; y += ROW_PITCH)
            FillRect(painter, {0, y, width(), 1}, RULE_COLOR);
    }
};

TQ7LabelGrid* MakeCell(pugi::xml_node row, const DataSet& wares, const Record& ware, QWidget* parent)
{
    TQ7LabelGrid* cell = MakeDescribedCell(row, TfrmTZPDialogFormBase::BACK_COLOR, parent);
    cell->SetCaptionAlignMent(Qt::AlignRight);
    cell->SetFrameColor(TfrmTZPDialogFormBase::BACK_COLOR);
    if (const QString field = Attribute(row, "FieldName"); wares.HasField(field))
        cell->SetValue(CellValue(row, ware.Text(field)));
    return cell;
}

} // namespace

TfrmTZPWareMore::TfrmTZPWareMore(QString wareId)
    : ScrollBox1(MakeControl<QScrollArea>("ScrollBox1"))
    , pnlBase(MakeControl<RuledPanel>("pnlBase", "无信息"))
    , lblHttp(MakeControl<QLabel>("lblHttp", "点击查看商品详细信息"))
    , wareId_(std::move(wareId))
{
    setWindowTitle("品种参数信息");
    resize(FORM_SIZE);
    SetTag(pnlBase, TAG_NO_THEME);
    pnlBase->SetColor(BACK_COLOR);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setWidget(pnlBase);
    Fill(Q7Container1, ScrollBox1);

    AddBottomControl(lblHttp);
    lblHttp->hide();
    btnOk->SetCaption("刷 新");
    btnOk->hide();
    btnCancel->SetCaption("返 回");
}

void TfrmTZPWareMore::InitForm()
{
    TfrmTZPDialogFormBase::InitForm();
    InitLink();
    ScrollBox1->setFocus();

    const DataSet* wares = FindDataSet("TB_VQ_WARE");
    const auto ware = wares ? wares->Find("WAREID", wareId_) : std::nullopt;
    if (pugi::xml_document document; ware && LoadXml(GetModulePath() + "XMLS\\WareInfo.xml", document))
        LayOutCells(document.document_element(), *wares, *ware);
}

void TfrmTZPWareMore::InitLink()
{
    const QString& pattern = GetSelfParams().Config.WareInfoUrl;
    if (IsBlank(pattern))
        return;

    const QString address =
        ReplaceText(Trim(pattern), "<WAREID>", QString::fromLatin1(QUrl::toPercentEncoding(wareId_)));
    lblHttp->setFont(MakeFont("宋体", 9, {.underline = true}));
    lblHttp->setCursor(Qt::PointingHandCursor);
    SetFontColor(lblHttp, clBlue);
    connect(EventsOf(lblHttp), &ControlEvents::OnMouseEnter, this, [this] { SetFontColor(lblHttp, clRed); });
    connect(EventsOf(lblHttp), &ControlEvents::OnMouseLeave, this, [this] { SetFontColor(lblHttp, clBlue); });
    connect(EventsOf(lblHttp), &ControlEvents::OnMouseClick, this, [address] { OpenWebAddress(address); });
    lblHttp->show();
}

void TfrmTZPWareMore::LayOutCells(const pugi::xml_node& root, const DataSet& wares, const Record& ware)
{
    const QSize cellSize = CellSize(root);
    const int columns = std::max(IntAttribute(root, "ColumnCount", 2), 1);
    int count = 0;
    for (const pugi::xml_node row : CellRows(root)) {
        const QPoint corner(FIRST_LEFT + count % columns * (cellSize.width() + COLUMN_GAP),
                            FIRST_TOP + count / columns * ROW_PITCH);
        MakeCell(row, wares, ware, pnlBase)->setGeometry({corner, cellSize});
        ++count;
    }

    const int panelWidth = std::max(2 * cellSize.width(), pnlBase->childrenRect().right() + 1);
    pnlBase->SetCaption({});
    pnlBase->setMinimumSize(panelWidth, count / columns * ROW_PITCH + SPACE_BELOW);
    const int formWidth = panelWidth + COLUMN_GAP + ScrollBox1->verticalScrollBar()->sizeHint().width();
    resize(std::min(formWidth, screen()->availableSize().width()), height());
}

void ShowWareMore(const QString& wareId)
{
    CreateForm<TfrmTZPWareMore>(wareId)->ShowModal();
}
