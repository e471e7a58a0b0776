/*
 * Lets the trader pick one of several accounts from a modal popup that drops down from a control.
 * ShowBankList places the popup through PlaceUnder, waits in Choose, and turns the accepted row
 * into the caller's `choice` before it notifies the window. Closing the popup in any other way
 * leaves `choice` untouched and sends nothing.
 */
#include "fundrail/funds/bank_list_form.h"

#include "fundrail/base/form_list.h"
#include "fundrail/base/widgets.h"
#include "fundrail/link/bank_messages.h"
#include "fundrail/records/format_db_grid.h"
#include "hostapi/window_message.h"

#include <QBoxLayout>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace fundrail {

namespace {

constexpr QSize LIST_SIZE(385, 131);

class TfrmBankList : public QDialog {
public:
    TfrmBankList(QWidget* opener, const DataSet& accounts)
        : QDialog(opener, Qt::Popup)
        , caption_(new QWidget)
        , grid_(new TFormatDBGrid("DBGrid"))
    {
        setObjectName("frmBankList");
        setWindowTitle("银行列表");
        RegisterForm(this);
        BuildCaption();

        grid_->spaceColFlag = false;
        grid_->gridParam.footerCountFlag = false;
        grid_->ApplyGridStyle({{"BankID", "银行编号", 61, Qt::AlignHCenter},
                               {"BankName", "银行名称", 90},
                               {"CustBankAcctNo", "客户银行帐号", 121},
                               {"MoneyType", "币种", 62, Qt::AlignHCenter}});
        grid_->SetCodeList("MoneyType", {"0", "1", "2"}, {"0.人民币", "1.美元", "2.港元"});
        grid_->SetRows(accounts);
        connect(grid_, &QTableView::doubleClicked, this, &QDialog::accept);
        OnEnterKey(grid_, [this] { accept(); });

        auto* column = new QVBoxLayout(this);
        // Keeps the layout from imposing a minimum size of its own, so that the popup can take the
        // geometry that PlaceUnder worked out, even when that was cut down.
        column->setSizeConstraint(QLayout::SetNoConstraint);
        column->setContentsMargins({});
        column->setSpacing(0);
        column->addWidget(caption_);
        column->addWidget(grid_, 1);
        grid_->setFocus();
    }

    // Accepting is not enough: the grid must also have a current record, so the result can be
    // empty after Enter too.
    std::optional<Record> Choose() { return exec() == Accepted ? grid_->CurrentRecord() : std::nullopt; }

protected:
    // A press on the caption moves the opener's window, not the popup. Both the position and the
    // caption's geometry are in the popup's coordinates, so they compare directly.
    void mousePressEvent(QMouseEvent* event) override
    {
        // The caption stands for that of the opener, whose own the list keeps out of reach.
        if (caption_->geometry().contains(event->pos()))
            parentWidget()->windowHandle()->startSystemMove();
        else
            QDialog::mousePressEvent(event);
    }

private:
    void BuildCaption()
    {
        const QIcon cross = DrawIcon([](QPainter& painter) {
            painter.drawLine(4, 4, 11, 11);
            painter.drawLine(4, 11, 11, 4);
        });
        QToolButton* btnClose = MakeToolButton("btnClose", cross, "关闭", [this] { reject(); });
        btnClose->setAutoRaise(true);

        QPalette silver;
        silver.setColor(QPalette::Window, Qt::lightGray);
        caption_->setPalette(silver);
        caption_->setAutoFillBackground(true);
        auto* row = new QHBoxLayout(caption_);
        row->setContentsMargins({});
        row->addWidget(new QLabel("  双击选择银行"), 1);
        row->addWidget(btnClose);
    }

    QWidget* caption_;
    TFormatDBGrid* grid_;
};

} // namespace

// With a work area of 1920x1040 at the origin, a 170x22 control at (1700, 1000) and a 385x131
// list, left is clamped to 1535. Only 17 pixels remain below but 1000 above, so the list opens
// upwards with its top at 869.
QRect PlaceUnder(const QRect& control, QSize list, const QRect& workArea)
{
    // The width is cut first, since std::clamp needs its upper bound not to lie below its lower
    // one.
    list.setWidth(std::min(list.width(), workArea.width()));
    const int left = std::clamp(control.x(), workArea.x(), workArea.x() + workArea.width() - list.width());

    const int below = control.y() + control.height() + 1;
    const int roomBelow = workArea.y() + workArea.height() - below;
    const int roomAbove = control.y() - workArea.y();
    // Opens upwards only if the list does not fit below and there is more room above; the final
    // intersection then trims whatever still sticks out.
    const bool above = list.height() > roomBelow && roomAbove > roomBelow;
    return QRect(QPoint(left, above ? control.y() - list.height() : below), list) & workArea;
}

void ShowBankList(QWidget* control, const DataSet& accounts, bool netBank, TBankInfo& choice)
{
    TfrmBankList list(control->window(), accounts);
    list.setGeometry(PlaceUnder({control->mapToGlobal(QPoint()), control->size()}, LIST_SIZE,
                                control->screen()->availableGeometry()));
    if (const auto row = list.Choose()) {
        choice = TBankInfo::From(*row, netBank);
        // Sent last, because whoever handles the notice reads the account that was just stored.
        SendWindowMessage(control->window(), {.number = WM_BANK_NOTICE, .p1 = BANK_CHOSEN});
    }
}

} // namespace fundrail
