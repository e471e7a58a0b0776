/*
 * Configures the general money sheet for the financing account. The constructor hands the base a
 * table of figures together with the query and the layout, then hides the header and installs a
 * delegate that rules lines between cells. RefreshFrame runs the base's refresh before it queries
 * the money.
 */
#include "screens/trading/financing/financing_money_frame.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

constexpr int MARGIN_COLUMN_WIDTH = 8;
constexpr int ROW_HEIGHT = 20;
constexpr Color LINE_COLOR = 0xE4E4E4;

// The first two numbers are the row and the pair within it, so {4, 1} is the right-hand figure of
// the fifth row. With two pairs to a row the second number has to be 0 or 1. The two figures of
// row 5 name different ConfigKeys members.
constexpr MoneySheetFrame::Figure FIGURES[] = {
    {0, 0, "期初资金", "YMONEY"},
    {1, 0, "入金", "INMONEY"},
    {1, 1, "出金", "OUTMONEY"},
    {2, 0, "借款入金", "BORROW", &ConfigKeys::RZMoneyVisible},
    {2, 1, "借款还款", "REPAYMENT", &ConfigKeys::RZMoneyVisible},
    {3, 0, "销售收入", "SALINCOME"},
    {3, 1, "购货支出", "BUYPAY"},
    {4, 0, "冻结资金", "FREEZEDMONEY"},
    {4, 1, "可用资金", "ENABLEMONEY"},
    {5, 0, "借货市值", "RHMARKVALUE", &ConfigKeys::RHMoneyVisible},
    {5, 1, "借款金额", "RZMONEY", &ConfigKeys::RZMoneyVisible},
    {6, 0, "手续费", "TRADECOMM"},
    {6, 1, "浮动盈亏", "HOLDLOSS"},
    {7, 0, "资产总值", "ASSETSSUM"},
    {7, 1, "可取资金", "ENABLEOUTMONEY"},
    {8, 0, "安全率", "SAFERATE"},
    {8, 1, "昨日应追加资金", "ADDMONEY"},
    {9, 0, "负债", "INDEBTED"},
    {9, 1, "负债天数", "FZDAYS"},
    {10, 0, "期末资金", "BALANCE"},
    {10, 1, "还货盈亏", "FLATLOSS", &ConfigKeys::RHMoneyVisible},
};

class GridLinesDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cell is painted first, as its background would otherwise cover the lines.
        QStyledItemDelegate::paint(painter, option, index);
        const QRect& cell = option.rect;
        // QRect includes its corner points, so this rectangle is one pixel high and the next one
        // pixel wide. Ruling only the bottom and right edges avoids double lines between
        // neighbours.
        painter->fillRect(QRect(cell.bottomLeft(), cell.bottomRight()), ToQColor(LINE_COLOR));
        painter->fillRect(QRect(cell.topRight(), cell.bottomRight()), ToQColor(LINE_COLOR));
    }
};

} // namespace

TRZFrameMoney::TRZFrameMoney()
    : MoneySheetFrame({.protocol = "PL_RZ_QueryMoney",
                       .section = "RZFrameMoney",
                       .figures = FIGURES,
                       .pairs = 2,
                       .firstColumn = 1,
                       .rowHeight = ROW_HEIGHT})
{
    lvMoney->setItemDelegate(new GridLinesDelegate(lvMoney));
    QHeaderView* header = lvMoney->header();
    header->hide();
    // Must come before the resize, since a header will not make a section narrower than its
    // minimum.
    header->setMinimumSectionSize(MARGIN_COLUMN_WIDTH);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, MARGIN_COLUMN_WIDTH);
}

void TRZFrameMoney::RefreshFrame()
{
    MoneySheetFrame::RefreshFrame();
    QueryMoney();
}
