/*
 * Supplies what the pages of the funds window have in common: rows of labelled fields in two
 * columns, a button row, input checks and keyboard movement. Derived constructors call the Add
 * methods, which name the controls and pass the fields to AddRow. AddRow wraps each field in a
 * cell widget and installs the key filter. Row visibility, label lookup and the column search
 * depend on that wrapping, so they work only for fields added this way.
 */
#include "fundrail/funds/funds_page.h"

#include "fundrail/base/soft_keyboard.h"
#include "fundrail/link/bank_ini.h"
#include "platform/environment.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QKeyEvent>
#include <QRegularExpression>

#include <algorithm>

namespace fundrail {

namespace {

constexpr QSize FIELD_SIZE(170, 22);
constexpr int LABEL_WIDTH = 72;
constexpr int MEMO_BYTES = 30;

} // namespace

FundsPage::FundsPage(FundsSession& session, int number, TFormatDBGrid* grid)
    : session_(session)
    , buttonRow_(new QHBoxLayout)
    , number_(number)
    , grid_(grid)
{
    auto* fields = new QHBoxLayout;
    // The loop variable refers to the array's pointer, so the assignment fills `columns_` itself.
    for (QFormLayout*& column : columns_) {
        column = new QFormLayout;
        column->setVerticalSpacing(6);
        fields->addLayout(column);
    }
    // Spare width is shared 2 to 3, the larger part going to the right column, which holds the
    // password rows with their keyboard button, star and hint.
    fields->setStretch(LEFT, 2);
    fields->setStretch(RIGHT, 3);
    buttonRow_->setSpacing(8);
    // The leading stretch pushes the buttons to the right edge.
    buttonRow_->addStretch();

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 14, 16, 10);
    page->addLayout(fields, 1);
    page->addLayout(buttonRow_);
}

// Replaces the placeholder in each hint with its number: "%d" with 6 becomes "6". The pattern is
// read from the label, so a caption applied beforehand is used, and it is overwritten by the
// result.
void FundsPage::SetUp()
{
    for (const auto& [label, number] : hints_)
        label->setText(Format(label->text(), number));
}

void FundsPage::AddRow(Column column, const QString& caption, QWidget* field, const QList<QWidget*>& extras)
{
    static const QRegularExpression fieldPrefix("^(txt|edt)");
    // The label takes its name from the field's: "txtMemo6" gives "lblMemo6". The field must
    // therefore have its name before it comes here.
    QLabel* label = MakeLabel("lbl" + field->objectName().remove(fieldPrefix), caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumSize(LABEL_WIDTH, FIELD_SIZE.height());
    field->setFixedSize(FIELD_SIZE);
    field->installEventFilter(this);

    // The cell, not the field, is what the form layout knows as the row's field. It keeps the
    // extras beside the field and lets the whole row be hidden at once.
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins({});
    row->setSpacing(4);
    row->addWidget(field);
    for (QWidget* extra : extras) {
        extra->setFixedHeight(FIELD_SIZE.height());
        row->addWidget(extra);
    }
    row->addStretch();
    columns_[column]->addRow(label, cell);
}

void FundsPage::SetRowVisible(QWidget* field, bool visible)
{
    ColumnOf(field)->setRowVisible(field->parentWidget(), visible);
}

QLabel* FundsPage::MakeStar() const
{
    return MakeLabel({}, "*", Qt::red);
}

QLabel* FundsPage::MakeHint(const QString& name, const QString& pattern, int number)
{
    return hints_.emplace_back(MakeLabel(name, pattern, Qt::darkGray), number).first;
}

QLineEdit* FundsPage::AddMarketAccount()
{
    auto* edit = Named<QLineEdit>(NameOf("txtTradeNo"), session_.user);
    edit->setReadOnly(true);
    AddRow(LEFT, "市场账号", edit);
    return edit;
}

QLineEdit* FundsPage::AddMemo(Column column)
{
    QLineEdit* edit = MakeEdit(NameOf("txtMemo"), MEMO_BYTES);
    AddRow(column, "备    注", edit);
    return edit;
}

AmountEdit* FundsPage::AddAmount(AmountEdit::Kind kind)
{
    auto* edit = Named<AmountEdit>(NameOf("txtMoney"), kind);
    AddRow(RIGHT, "划转金额", edit, {MakeStar()});
    return edit;
}

QDateEdit* FundsPage::AddDate(Column column, const QString& name, const QString& caption)
{
    auto* edit = Named<QDateEdit>(name, Today());
    edit->setDisplayFormat("yyyy-MM-dd");
    edit->setCalendarPopup(true);
    AddRow(column, caption, edit);
    return edit;
}

ChoiceBox* FundsPage::AddChoice(Column column, const QString& name, const QString& caption)
{
    auto* box = Named<ChoiceBox>(name);
    // The control's name is also part of the section's, so renaming "txtRate6" would make the box
    // read other items.
    box->SetItems(ReadSectionValues("frmFundrail" + name));
    AddRow(column, caption, box);
    return box;
}

PasswordEdit* FundsPage::AddPassword(const QString& name, const QString& caption, PasswordCharacters allowed,
                                     int maxLength, QLabel* hint)
{
    auto* edit = Named<PasswordEdit>(name, allowed);
    // A limit of zero or less leaves the edit's own maximum in force.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    QList<QWidget*> extras{MakeKeyboardButton(edit), MakeStar()};
    if (hint)
        extras += hint;
    AddRow(RIGHT, caption, edit, extras);
    return edit;
}

PasswordEdit* FundsPage::AddFundsPassword()
{
    const FundsSettings& settings = session_.settings;
    return AddPassword(NameOf("txtMoneyPass"), "资金密码", settings.passwordCharacters, settings.moneyPassMaxLen,
                       MakeHint(NameOf("lblMoneyPassHint"), PASSWORD_HINT, settings.moneyPassMaxLen));
}

QPushButton* FundsPage::AddButton(const QString& name, const QString& caption, const std::function<void()>& onClick)
{
    QPushButton* button = MakeButton(name, caption, onClick);
    buttonRow_->addWidget(button, 0, Qt::AlignBottom);
    return button;
}

void FundsPage::AddClearButton()
{
    // Clear is virtual and looked up at the click, so the derived page's version runs.
    AddButton(NameOf("btnClear"), "重  填", [this] { Clear(); });
}

// Returns the condition, so that checks can be chained with && and end at the first failure. The
// box comes before the focus, which the trader then finds on the field to correct.
bool FundsPage::Require(bool condition, QWidget* field, const QString& text)
{
    if (!condition) {
        session_.window.ShowMsg(text);
        Focus(field);
    }
    return condition;
}

bool FundsPage::RequirePassword(PasswordEdit* edit, const QString& text)
{
    return Require(!edit->Password().isEmpty(), edit, text);
}

QString FundsPage::LineOf(QLineEdit* edit) const
{
    // The layout has the cell on record, so the label is looked up through the field's parent.
    const auto* label = static_cast<QLabel*>(ColumnOf(edit)->labelForField(edit->parentWidget()));
    return Trim(label->text()) + " : " + TrimmedText(edit);
}

bool FundsPage::ConfirmTransfer(const QStringList& lines)
{
    return session_.window.Ask((QStringList("确定要划转吗?") + lines).join("\r\n\r"));
}

// Makes Enter and Down go to the next control and Up to the previous one, while Left and Right
// step through a combo box. Returning true keeps the key from the field; other keys pass through.
bool FundsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // A date needs the arrows itself.
    const bool arrowsMove = !qobject_cast<QDateEdit*>(watched);
    auto* box = qobject_cast<QComboBox*>(watched);

    if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Down && arrowsMove))
        focusNextChild();
    else if (key == Qt::Key_Up && arrowsMove)
        focusPreviousChild();
    else if (box && box->count() > 0 && (key == Qt::Key_Left || key == Qt::Key_Right))
        box->setCurrentIndex(std::clamp(box->currentIndex() + (key == Qt::Key_Left ? -1 : 1), 0, box->count() - 1));
    else
        return key == Qt::Key_F4;
    return true;
}

// Only the left column is searched; a field not found there is taken to be in the right one.
QFormLayout* FundsPage::ColumnOf(QWidget* field) const
{
    return columns_[columns_[LEFT]->indexOf(field->parentWidget()) >= 0 ? LEFT : RIGHT];
}

} // namespace fundrail
