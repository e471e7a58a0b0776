#include "fundrail/login/speed_test_form.h"

#include "fundrail/base/widgets.h"
#include "fundrail/link/bank_messages.h"
#include "platform/color.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace fundrail {

namespace {

struct Column {
    const char* title;
    int width;
};

constexpr std::array<Column, 7> COLUMNS{{{"序号", 30},
                                         {"交易服名称", 100},
                                         {"交易服IP", 85},
                                         {"端口", 40},
                                         {"尝试次数", 60},
                                         {"响应时间", 60},
                                         {"状态", 75}}};
constexpr int FIRST_RESULT_COLUMN = 4;
constexpr int TITLE_ROW = 0;
constexpr int ROW_HEIGHT = 20;

constexpr Color TITLE_COLOR = 0x808040;
constexpr Color EVEN_ROW_COLOR = 0xF5F5F5;
constexpr Color SELECTED_ROW_COLOR = 0xFFCAFF;

Color TextColor(const QString& text)
{
    constexpr std::pair<ScanState, Color> COLORS[]{{ScanState::Started, clGreen}, {ScanState::Trying, 0x804000},
                                                   {ScanState::TimedOut, clRed},  {ScanState::Untested, clRed},
                                                   {ScanState::Stopped, clRed},   {ScanState::Connected, TITLE_COLOR}};
    for (const auto& [state, color] : COLORS) {
        if (text == HostStateText(state))
            return color;
    }
    return clWindowText;
}

class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data().toString();
        const bool isTitle = index.row() == TITLE_ROW;
        const Color rowColor = index.row() % 2 == 0 ? EVEN_ROW_COLOR : clWhite;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->fillRect(option.rect, ToQColor(isTitle ? TITLE_COLOR : selected ? SELECTED_ROW_COLOR : rowColor));
        painter->setPen(ToQColor(isTitle ? clWhite : TextColor(text)));
        if (isTitle)
            painter->drawText(option.rect, Qt::AlignCenter, text);
        else
            painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft, text);
    }
};

QTableWidget* MakeGrid()
{
    auto* grid = Named<QTableWidget>("SGrid", 1, int(COLUMNS.size()));
    grid->setItemDelegate(new CellPainter(grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setMinimumSize(470, 200);
    grid->horizontalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    grid->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    for (int column = 0; const auto& [title, width] : COLUMNS) {
        grid->setColumnWidth(column, width);
        grid->setItem(TITLE_ROW, column++, new QTableWidgetItem(title));
    }
    return grid;
}

} // namespace

TfrmTestSpeed::TfrmTestSpeed(QWidget* parent)
    : TfrmNoneForm("frmTestSpeed", "测速", parent)
    , grid_(MakeGrid())
    , btnStart_(MakeButton("btnStart", "测  试", [this] { Start(); }))
    , btnStop_(MakeButton("btnStop", "中  断", [this] { Stop(); }))
{
    PanMore()->addWidget(grid_);
    PanStatu()->addStretch();
    PanStatu()->addWidget(btnStart_);
    PanStatu()->addWidget(btnStop_);
    PanStatu()->addWidget(MakeButton("btnExit", "返  回", [this] { reject(); }));
    LoadServers();
    ShowRunning(false);
}

void TfrmTestSpeed::HandleMessage(const WindowMessage& message)
{
    if (message.number == WM_HOST_STOPPED) {
        stopped_ = false;
        ShowRunning(false);
    } else if (message.number == WM_HOST_PROGRESS) {
        if (const auto host = check_.FindHost(static_cast<int>(message.p2)))
            ShowProgress(*host);
    }
}

void TfrmTestSpeed::LoadServers()
{
    servers_ = ReadMoneyServers(1, MoneyServerCount());
    grid_->setRowCount(static_cast<int>(servers_.size()) + 1);
    for (const auto& [number, name, ip, port] : servers_)
        SetCells(number, 0, {QString::number(number), name, ip.value_or(""), port.value_or("")});
}

void TfrmTestSpeed::Start()
{
    for (const MoneyServer& server : servers_) {
        if (const QString ip = Trim(server.ip.value_or("")); !ip.isEmpty())
            check_.AddHost(server.number, ip, server.Port(0));
    }
    check_.Start();
    stopped_ = false;
    ShowRunning(true);
}

void TfrmTestSpeed::Stop()
{
    check_.Stop();
    stopped_ = true;
    ShowRunning(false);
}

void TfrmTestSpeed::ShowRunning(bool running)
{
    btnStart_->setEnabled(!running);
    btnStop_->setEnabled(running);
}

void TfrmTestSpeed::ShowProgress(const THostInfo& host)
{
    // A server that never answered has no time to show.
    const QString elapsed = host.state == ScanState::TimedOut ? QString()
                            : host.elapsed > 0                ? Format("%d ms", host.elapsed)
                                                              : "<1 ms";
    SetCells(host.id, FIRST_RESULT_COLUMN,
             stopped_ ? QStringList{"---", "---", HostStateText(ScanState::Stopped)}
                      : QStringList{QString::number(host.tries), elapsed, HostStateText(host.state)});
}

void TfrmTestSpeed::SetCells(int row, int firstColumn, const QStringList& texts)
{
    for (int column = firstColumn; const QString& text : texts)
        grid_->setItem(row, column++, new QTableWidgetItem(text));
}

} // namespace fundrail
