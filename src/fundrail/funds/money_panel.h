#pragma once

#include "platform/color.h"
#include "platform/currency.h"

#include <QFrame>

namespace fundrail {

struct MoneyPanelLook {
    /// The row's title, and then those of the columns.
    QStringList titleStr{"金额", "千", "百", "十", "万", "千", "百", "十", "元", "角", "分"};
    QList<Color> titleColor{clYellow, clLime, clWhite, clWhite, clLime, clWhite,
                            clWhite,  clLime, clWhite, clWhite, clWhite};
    int lineNum = 10;   ///< The number of columns.
    int startPos = 50;  ///< Where the first begins.
    int lineSpace = 24; ///< Their width.
    bool convertToChinese = false;
    Color moneyColor = clYellow;
    Color lineColor1 = cl3DDkShadow;
    Color lineColor2 = cl3DLight;
};

/// One character for each column: the last digits of the amount's hundredths, after blanks.
QString MoneyDigits(Currency money, int columns, bool chinese);

/// Shows an amount digit by digit under column titles, as a remittance form does.
class THbMoneyPanel : public QFrame {
public:
    explicit THbMoneyPanel(MoneyPanelLook look = {});

    Currency Money() const { return money_; }
    void SetMoney(Currency money);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int ColumnLeft(int column) const;
    void DrawLines(QPainter& painter) const;
    void DrawTitles(QPainter& painter) const;
    void DrawDigits(QPainter& painter) const;

    MoneyPanelLook look_;
    Currency money_;
};

} // namespace fundrail
