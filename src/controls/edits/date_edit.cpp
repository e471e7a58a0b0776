/*
 * Reads dates from text and runs an edit whose masked text and stored date change together in
 * SetDate. Typing alters just the text, so the stored date lags behind until ReadText runs when
 * the edit is left. DropDown makes the pop-up calendar if there is none and opens it at the date
 * in the text. Closing the pop-up sends its date back through SetDate.
 */
#include "controls/edits/date_edit.h"

#include "controls/input/handlers.h"
#include "platform/environment.h"
#include "platform/text.h"

#include <QRegularExpression>
#include <QScreen>

namespace {

constexpr char DATE_FORMAT[] = "yyyy-MM-dd";

/// A year of one or two digits lies within fifty years of today.
int FullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    // With today in 2025 the earliest year is 1975: "80" gives 1975 + 5 = 1980 and "30" gives 1975
    // + 55 = 2030. Adding 100 before the remainder keeps it from going negative.
    const int earliest = Today().year() - 50;
    return earliest + (year - earliest % 100 + 100) % 100;
}

} // namespace

QDate ParseDateText(const QString& text)
{
    static const QRegularExpression pattern(
        R"(^(\d{1,4}) *[-/] *(\d{1,2}) *[-/] *(\d{1,2})( +\d{1,2}(:\d{1,2}){1,2})?$)");
    const QRegularExpressionMatch match = pattern.match(Trim(text));
    if (!match.hasMatch())
        return {};
    // The pattern checks just the count of digits. A day such as 2024-02-30 still matches and
    // comes back as an invalid QDate, so callers test isValid(). The time of day is matched but
    // dropped.
    return {FullYear(match.captured(1)), match.captured(2).toInt(), match.captured(3).toInt()};
}

QDate TextToDate(const QString& text)
{
    const QDate date = ParseDateText(text);
    return date.isValid() ? date : Today();
}

QPoint CalendarPosition(const QRect& edit, const QSize& calendar, const QRect& screen)
{
    QPoint position(edit.left() - 2, BottomEdge(edit) - 2);
    // Going up by both heights takes the calendar from below the edit to above it, where it does
    // not cover the text.
    if (position.y() + calendar.height() > BottomEdge(screen))
        position.ry() -= calendar.height() + edit.height();
    if (position.x() + calendar.width() > RightEdge(screen))
        position.rx() += edit.width() - calendar.width();
    return position;
}

TQ7DateEdit::TQ7DateEdit(QWidget* parent)
    : TQ7CustomButtonEdit(parent)
{
    SetButtonKind(bkCalendar);
    SetBtnHint(MAIN_BUTTON, "请按PageDown选择日期...");
    setInputMask("0000-00-00");
    SetDate(Today());
}

void TQ7DateEdit::SetDate(QDate date)
{
    // Stored before the text changes, because the new text fires OnChange at once and a handler
    // may ask for GetDate.
    date_ = date;
    // The base version is named because this class's SetText calls SetDate and would recurse. A
    // null date formats as an empty string, which leaves the bare mask.
    TQ7CustomButtonEdit::SetText(date.toString(DATE_FORMAT));
}

void TQ7DateEdit::SetText(const QString& text)
{
    if (const QDate date = ParseDateText(text); date.isValid() || text.isEmpty())
        SetDate(date);
}

bool TQ7DateEdit::IsEmpty() const
{
    return IsBlank(GetText().remove(u'-'));
}

QSize TQ7DateEdit::minimumSizeHint() const
{
    return FieldSize(fontMetrics().horizontalAdvance("0000-00-00") + 30);
}

void TQ7DateEdit::DropDown()
{
    if (!isEnabled() || isReadOnly())
        return;
    if (!popup_)
        CreatePopup();
    // Starts from the text, since date_ does not yet hold what was just typed.
    popup_->SetDate(TextToDate(GetText()));
    popup_->Popup(CalendarPosition({mapToGlobal(QPoint()), size()}, popup_->size(), screen()->geometry()));
}

void TQ7DateEdit::DoButtonClick()
{
    DropDown();
}

void TQ7DateEdit::DoExit()
{
    if (variant_ == ControlVariant::Bank) {
        TQ7CustomButtonEdit::DoExit();
        ReadText();
    } else {
        ReadText();
        TQ7CustomButtonEdit::DoExit();
    }
}

void TQ7DateEdit::KeyDown(KeyStroke& key)
{
    if (key.key != Qt::Key_PageDown)
        return TQ7CustomButtonEdit::KeyDown(key);
    key.Swallow();
    DropDown();
}

void TQ7DateEdit::CreatePopup()
{
    popup_ = new TQ7PopCalendar(this);
    TQ7Calendar* calendar = popup_->GetCalendar();
    calendar->SetVariant(variant_);
    // The handlers are looked up at each call, so one assigned after the pop-up was made still
    // takes effect.
    calendar->onMonthChanging = [this](QDate month) { return Allows(onMonthChanging, month); };
    calendar->onDayChanging = [this](QDate day) { return Allows(onDayChanging, day); };
    calendar->onCustomDrawDay = [this](QPainter& painter, QDate date, const QRect& rect) {
        return onCustomDrawDay && onCustomDrawDay(painter, date, rect);
    };
    connect(popup_, &TQ7PopCalendar::OnClose, this, &TQ7DateEdit::PopupClosed);
}

void TQ7DateEdit::PopupClosed()
{
    const QDate date = popup_->GetDate();
    if (variant_ == ControlVariant::Standard) {
        // This runs inside the pop-up's own signal, so the pop-up is disconnected and deleted
        // later, not on the spot. Clearing popup_ makes the next DropDown create a new one.
        popup_->disconnect(this);
        std::exchange(popup_, nullptr)->deleteLater();
    }
    SetDate(date);
}

void TQ7DateEdit::ReadText()
{
    SetDate(IsEmpty() ? QDate() : TextToDate(GetText()));
}
