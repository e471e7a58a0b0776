/*
 * Paints a month calendar by hand and turns mouse and keyboard input into a picked date, in place
 * or in a pop-up. Three values hold the state: date_ is the chosen day, month_ the first of the
 * month shown, and focusCell_ a place in the grid, which DateOfCell turns into a date. Input moves
 * the cell or the month, and PickFocusCell ends a choice by calling SetDate and firing OnChange.
 * The pop-up listens to that signal, keeps the result and hides itself.
 */
#include "controls/calendar/calendar.h"

#include "controls/calendar/lunar.h"
#include "controls/drawing/frames.h"
#include "controls/drawing/widget_look.h"
#include "controls/input/handlers.h"
#include "platform/environment.h"
#include "platform/font.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int COLUMNS = 7;
constexpr int ROWS = 6;
constexpr int CELLS = COLUMNS * ROWS;
constexpr int YEAR = 12;

constexpr QSize CALENDAR_SIZE(204, 132);
constexpr QRect TITLE(0, 0, 204, 16);
constexpr QRect GRID(8, 34, 188, 80);
constexpr QRect TODAY(8, 116, 60, 14);
constexpr QRect CLOCK(75, 116, 48, 14);

constexpr Color TITLE_COLOR = 0xDEA252;
constexpr Color ARROW_COLOR = 0x64C38C;
constexpr Color WATERMARK_COLOR = 0xF0DCBE;

struct MonthButton {
    QRect area;
    // Added to the shown month on a click, so a year counts as 12.
    int months;
    const char* hint;
};

constexpr MonthButton MONTH_BUTTONS[] = {
    {{0, 1, 16, 15}, -YEAR, "上一年(Ctrl+PageUp)"},
    {{17, 1, 12, 15}, -1, "上个月(PageUp)"},
    {{174, 1, 12, 15}, 1, "下个月(PageDown)"},
    {{187, 1, 16, 15}, YEAR, "下一年(Ctrl+PageDown)"},
};

const MonthButton* MonthButtonAt(const QPoint& point)
{
    const auto* found = std::find_if(std::begin(MONTH_BUTTONS), std::end(MONTH_BUTTONS),
                                     [&](const MonthButton& button) { return button.area.contains(point); });
    return found == std::end(MONTH_BUTTONS) ? nullptr : found;
}

QDate FallbackDate()
{
    return {2000, 1, 1};
}

/// 0 is Sunday.
int DayOfWeekIndex(QDate date)
{
    // Qt numbers the days from Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and
    // leaves the others alone.
    return date.dayOfWeek() % COLUMNS;
}

Color ColumnColor(int column)
{
    return column == 0 || column == COLUMNS - 1 ? clRed : clBlack;
}

void DrawMonthArrows(QPainter& painter)
{
    const QPolygon year(
        {{3, 7}, {8, 2}, {8, 5}, {11, 2}, {11, 5}, {15, 5}, {15, 9}, {11, 9}, {11, 12}, {8, 9}, {8, 12}});
    const QPolygon month({{18, 7}, {23, 2}, {23, 5}, {27, 5}, {27, 9}, {23, 9}, {23, 12}});
    // Maps x to 203 - x, so the left arrows also yield the right ones: the tip of the year arrow
    // at x = 3 lands at 200, inside the button for the next year.
    const QTransform mirror(-1, 0, 0, 1, CALENDAR_SIZE.width() - 1, 0);
    painter.setPen(ToQColor(clWindow));
    painter.setBrush(ToQColor(ARROW_COLOR));
    for (const QPolygon& arrow : {year, month, mirror.map(year), mirror.map(month)})
        painter.drawPolygon(arrow);
}

void DrawStaticParts(QPainter& painter)
{
    FillRect(painter, DrawBorder(painter, {{}, CALENDAR_SIZE}, TITLE_COLOR), clWhite);
    FillRect(painter, TITLE, TITLE_COLOR);
    for (const int y : {31, 115})
        FillRect(painter, RectOfEdges(8, y, CALENDAR_SIZE.width() - 10, y + 1), clGray);

    // TextDontClip lets characters that are larger than these tight boxes show whole.
    const int oneLine = Qt::AlignVCenter | Qt::TextDontClip;
    DrawText(painter, TODAY, oneLine, Today().toString("yyyy-MM-dd"), clGray);
    DrawText(painter, CLOCK, oneLine, Now().toString("HH:mm:ss"), clGray);
    for (int column = 0; column < COLUMNS; ++column) {
        DrawText(painter, {13 + 27 * column, 17, 14, 14}, oneLine | Qt::AlignHCenter,
                 QString("日一二三四五六").at(column), ColumnColor(column));
    }
    DrawMonthArrows(painter);
}

} // namespace

TQ7Calendar::TQ7Calendar(QWidget* parent)
    : QWidget(parent)
    , ControlInput(this)
{
    setFixedSize(CALENDAR_SIZE);
    setFont(MakeFont());
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and the hints and the cursor
    // would not follow the mouse.
    setMouseTracking(true);
    // Joining the two rectangles limits the repaint of each tick to the bottom line.
    connect(&clock_, &QTimer::timeout, this, [this] { update(TODAY | CLOCK); });
    SetDate(Today());
}

void TQ7Calendar::SetDate(QDate date)
{
    date_ = date.isValid() ? date : FallbackDate();
    month_ = {date_.year(), date_.month(), 1};
    // For 2024-05-15 the 1st is a Wednesday, index 3, so the cell is 3 + 15 - 1 = 17. The highest
    // result is 6 + 31 - 1 = 36, which is still inside the grid.
    focusCell_ = DayOfWeekIndex(month_) + date_.day() - 1;
    update();
}

bool TQ7Calendar::ChangeMonth(int months)
{
    const QDate month = month_.addMonths(months);
    if (!IsBank() && !Allows(onMonthChanging, month))
        return false;
    // Neither date_ nor focusCell_ changes here, so the focused cell now stands for another date.
    SetAndRepaint(this, month_, month);
    return true;
}

QDate TQ7Calendar::DateOfCell(int cell) const
{
    // Cells before the 1st run back into the previous month: in May 2024 cell 0 is 1 May less 3
    // days, 28 April. Cells past the end run on into the next month.
    return cell < 0 ? FallbackDate() : month_.addDays(cell - DayOfWeekIndex(month_));
}

QRect TQ7Calendar::GetCellRect(int cell)
{
    // Multiplying before dividing spreads the remainder, so columns are 26 or 27 pixels wide and
    // the last one ends at the grid's edge. Cell 9, in column 2 of row 1, has its edges at x 61
    // and 88 and y 47 and 60.
    const auto x = [](int column) { return GRID.left() + column * GRID.width() / COLUMNS; };
    const auto y = [](int row) { return GRID.top() + row * GRID.height() / ROWS; };
    return RectOfEdges(x(cell % COLUMNS), y(cell / COLUMNS), x(cell % COLUMNS + 1), y(cell / COLUMNS + 1));
}

int TQ7Calendar::CellAtPoint(const QPoint& point)
{
    if (!GRID.contains(point))
        return NO_CELL;
    const QPoint inGrid = point - GRID.topLeft();
    // The point (70, 50) lies (62, 16) into the grid, which gives column 62 * 7 / 188 = 2 and row
    // 16 * 6 / 80 = 1, so cell 9.
    return inGrid.x() * COLUMNS / GRID.width() + COLUMNS * (inGrid.y() * ROWS / GRID.height());
}

void TQ7Calendar::MoveFocusCell(int cell)
{
    SetAndRepaint(this, focusCell_, cell);
}

/// Past the grid's edge the focus comes in at the other end of the neighbouring month, whatever date lies there.
void TQ7Calendar::StepFocusCell(int cells)
{
    const int cell = focusCell_ + cells;
    // From cell 2 the Up key gives -5, so the previous month is shown and (-5 + 42) % 42 = 37 is
    // the same column in the last row. If the month change is refused, the focus stays put.
    if ((cell >= 0 && cell < CELLS) || ChangeMonth(cell < 0 ? -1 : 1))
        MoveFocusCell((cell + CELLS) % CELLS);
}

void TQ7Calendar::PickFocusCell()
{
    const QDate date = DateOfCell(focusCell_);
    if (!IsBank() && !Allows(onDayChanging, date))
        return;
    // The date must be set before the signal goes out, since the pop-up reads GetDate while
    // handling it.
    SetDate(date);
    Fire(this, &TQ7Calendar::OnChange, true);
}

QString TQ7Calendar::HintOfCell(int cell) const
{
    const QDate date = DateOfCell(cell);
    return LunarDateText(date) + "\r\n" + SolarTermName(date) + LunarYearName(month_);
}

void TQ7Calendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawStaticParts(painter);
    DrawText(painter, TITLE, Qt::AlignCenter, month_.toString("yyyy'年 'MM'月'"), clWindow);
    painter.setFont(MakeFont("Arial", 64, {.bold = true}));
    // The large month number lies under the days, so it is drawn before them. The widget's own
    // font is then put back for the day numbers.
    DrawText(painter, GRID, Qt::AlignCenter, QString::number(month_.month()), WATERMARK_COLOR);
    painter.setFont(font());
    DrawDays(painter);
    DrawDottedFrame(painter, GetCellRect(focusCell_).adjusted(5, 0, -5, 0).translated(-1, -1));
}

void TQ7Calendar::DrawDays(QPainter& painter)
{
    for (int cell = 0; cell < CELLS; ++cell) {
        const QDate date = DateOfCell(cell);
        const QRect rect = GetCellRect(cell);
        // Comparing month numbers is enough, as 42 days cannot reach the same month of another
        // year.
        const Color color = date.month() == month_.month() ? ColumnColor(cell % COLUMNS) : clSilver;
        bool drawn = false;
        // Saving and restoring keeps a handler's changes to the pen, font or clipping out of the
        // next cell.
        painter.save();
        painter.setPen(ToQColor(color));
        if (!IsBank() && onCustomDrawDay)
            RunHandler([&] { drawn = onCustomDrawDay(painter, date, rect); });
        if (!drawn)
            painter.drawText(rect.translated(0, -1), Qt::AlignCenter | Qt::TextDontClip, QString::number(date.day()));
        painter.restore();
    }
}

void TQ7Calendar::showEvent(QShowEvent*)
{
    // The clock runs only while the calendar is shown, with one tick for each second it displays.
    clock_.start(1000);
}

void TQ7Calendar::hideEvent(QHideEvent*)
{
    clock_.stop();
}

void TQ7Calendar::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent widget.
    if (!rect().contains(event->pos()) || event->button() != Qt::LeftButton)
        return event->ignore();
    if (const MonthButton* button = MonthButtonAt(event->pos())) {
        ChangeMonth(button->months);
    } else if (const int cell = CellAtPoint(event->pos()); cell != NO_CELL) {
        MoveFocusCell(cell);
        IsBank() ? SelectFocusCell() : PickFocusCell();
    }
}

void TQ7Calendar::mouseMoveEvent(QMouseEvent* event)
{
    const MonthButton* button = MonthButtonAt(event->pos());
    const int cell = CellAtPoint(event->pos());
    setCursor(button ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The comparison avoids setting the same tool tip again on each small move inside one cell.
    if (const QString hint = button ? button->hint : cell != NO_CELL ? HintOfCell(cell) : QString(); hint != toolTip())
        setToolTip(hint);
    if (cell != NO_CELL && event->buttons() & Qt::LeftButton) {
        MoveFocusCell(cell);
        SelectFocusCell();
    }
}

void TQ7Calendar::mouseReleaseEvent(QMouseEvent* event)
{
    // The pick takes focusCell_, which the press and any drag have already moved, and not the
    // release point itself.
    if (IsBank() && event->button() == Qt::LeftButton && CellAtPoint(event->pos()) != NO_CELL)
        PickFocusCell();
}

void TQ7Calendar::keyPressEvent(QKeyEvent* event)
{
    const KeyStroke stroke = KeyStroke::Of(*event);
    const int page = stroke.modifiers & Qt::ControlModifier ? YEAR : 1;
    const int column = focusCell_ % COLUMNS;
    switch (stroke.key) {
    case Qt::Key_Return:
        return PickFocusCell();
    case Qt::Key_Escape:
        Fire(this, &TQ7Calendar::OnChange, false);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        ChangeMonth(stroke.key == Qt::Key_PageUp ? -page : page);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        // The step is the wanted column less the present one, so Home and End stay in their row:
        // from cell 17, in column 3, they lead to 14 and 20.
        StepFocusCell((stroke.key == Qt::Key_Home ? 0 : COLUMNS - 1) - column);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        StepFocusCell(stroke.key == Qt::Key_Left ? -1 : 1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        StepFocusCell(stroke.key == Qt::Key_Up ? -COLUMNS : COLUMNS);
        break;
    default:
        event->ignore();
    }
    // After a page key the same cell means another date, so the date is read again here and not
    // only when the cell moves.
    if (IsBank())
        SelectFocusCell();
}

TQ7PopCalendar::TQ7PopCalendar(QWidget* owner)
    : QWidget(owner, Qt::Popup)
    , calendar_(new TQ7Calendar(this))
{
    // The click that closes it must not press the button that opens it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setFixedSize(CALENDAR_SIZE);
    setCursor(Qt::ArrowCursor);
    connect(calendar_, &TQ7Calendar::OnChange, this, &TQ7PopCalendar::CalendarChange);
}

void TQ7PopCalendar::SetDate(QDate date)
{
    // Kept as given, even when null, although the calendar then shows its fallback date.
    date_ = date;
    calendar_->SetDate(date);
}

void TQ7PopCalendar::Popup(const QPoint& position)
{
    move(position);
    show();
    // The pop-up handles no keys itself, so the calendar needs the focus for Escape, Return and
    // the arrows to work.
    calendar_->setFocus(Qt::PopupFocusReason);
}

void TQ7PopCalendar::hideEvent(QHideEvent*)
{
    // Every way of closing ends in a hide, so firing here covers a pick, Escape and a click
    // elsewhere.
    Fire(this, &TQ7PopCalendar::OnClose);
}

void TQ7PopCalendar::CalendarChange(bool changed)
{
    // This has to come before hide(), which runs hideEvent at once and so fires OnClose; a handler
    // that calls GetDate there gets the picked day. On Escape the earlier date stays.
    if (changed)
        date_ = calendar_->GetDate();
    hide();
}
