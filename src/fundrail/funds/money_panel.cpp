#include "fundrail/funds/money_panel.h"

#include "platform/format.h"

#include <QPainter>

namespace fundrail {

namespace {

constexpr int PANEL_HEIGHT = 60;
constexpr int MIDDLE = PANEL_HEIGHT / 2;
constexpr int LINE_PAIR_WIDTH = 2;
constexpr int DECIMALS = 2;

} // namespace

QString MoneyDigits(Currency money, int columns, bool chinese)
{
    QString digits = Format("%.2f", money).remove(u'.').rightJustified(columns).right(columns);
    if (chinese) {
        for (QChar& digit : digits)
            digit = digit.isDigit() ? QStringView(u"零壹贰叁肆伍陆柒捌玖")[digit.digitValue()] : QChar(u' ');
    }
    return digits;
}

THbMoneyPanel::THbMoneyPanel(MoneyPanelLook look)
    : look_(std::move(look))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedSize(look_.startPos + look_.lineNum * (look_.lineSpace + LINE_PAIR_WIDTH) + 1, PANEL_HEIGHT);
}

void THbMoneyPanel::SetMoney(Currency money)
{
    money_ = money;
    update();
}

void THbMoneyPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    drawFrame(&painter);
    DrawLines(painter);
    DrawTitles(painter);
    DrawDigits(painter);
}

/// Right of the column's pair of lines; columns count from 0.
int THbMoneyPanel::ColumnLeft(int column) const
{
    return look_.startPos + column * (look_.lineSpace + LINE_PAIR_WIDTH) + LINE_PAIR_WIDTH;
}

void THbMoneyPanel::DrawLines(QPainter& painter) const
{
    for (int column = 0; column < look_.lineNum; ++column) {
        painter.fillRect(ColumnLeft(column) - 2, 1, 1, height() - 2, ToQColor(look_.lineColor1));
        painter.fillRect(ColumnLeft(column) - 1, 1, 1, height() - 2, ToQColor(look_.lineColor2));
    }
    painter.fillRect(1, MIDDLE - 1, width() - 2, 1, ToQColor(look_.lineColor1));
    painter.fillRect(1, MIDDLE, width() - 2, 1, ToQColor(look_.lineColor2));
}

void THbMoneyPanel::DrawTitles(QPainter& painter) const
{
    const auto usePenOf = [&](int title) {
        painter.setPen(ToQColor(look_.titleColor.value(title, FromQColor(palette().color(QPalette::WindowText)))));
    };
    for (int title = 1; title < look_.titleStr.size(); ++title) {
        usePenOf(title);
        painter.drawText(ColumnLeft(title - 1) + 1, 1, look_.lineSpace, MIDDLE - 2, Qt::AlignCenter,
                         look_.titleStr[title]);
    }
    usePenOf(0);
    painter.drawText(1, 1, look_.startPos - 1, MIDDLE - 2, Qt::AlignCenter, look_.titleStr.value(0));
    painter.drawText(1, MIDDLE + 3, look_.startPos - 1, MIDDLE - 4, Qt::AlignCenter, "￥：");
}

void THbMoneyPanel::DrawDigits(QPainter& painter) const
{
    const QString digits = MoneyDigits(money_, look_.lineNum, look_.convertToChinese);
    const auto cell = [this](int column) { return QRect(ColumnLeft(column), MIDDLE + 1, look_.lineSpace, MIDDLE - 2); };
    painter.setPen(ToQColor(look_.moneyColor));
    for (int column = 0; column < digits.size(); ++column)
        painter.drawText(cell(column), Qt::AlignCenter, digits[column]);

    if (const int units = look_.lineNum - DECIMALS - 1; units >= 0) {
        const int digitEnd = (look_.lineSpace + fontMetrics().horizontalAdvance(digits[units])) / 2;
        painter.drawText(cell(units).adjusted(digitEnd, 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom, ".");
    }
}

} // namespace fundrail
