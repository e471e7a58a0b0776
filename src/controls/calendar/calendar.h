#pragma once

#include "controls/input/control_events.h"
#include "controls/input/control_variant.h"

#include <QDate>
#include <QTimer>
#include <QWidget>

#include <functional>

/// A month of days in 7 x 6 cells, with each day's lunar date as its hint.
class TQ7Calendar : public QWidget, public ControlInput {
    Q_OBJECT

public:
    static constexpr int NO_CELL = -1;

    explicit TQ7Calendar(QWidget* parent = nullptr);

    QDate GetDate() const { return date_; }

    /// Shows the date's month with the focus on its day. A null date is 2000-01-01.
    void SetDate(QDate date);

    /// In `Bank` the date follows the focused cell, a pick ends on release, and nothing is vetoed or drawn by a
    /// handler.
    void SetVariant(ControlVariant variant) { variant_ = variant; }

    /// The first day of the month shown.
    QDate GetMonth() const { return month_; }

    /// False when `onMonthChanging` refuses.
    bool ChangeMonth(int months);

    int GetFocusCell() const { return focusCell_; }
    QDate DateOfCell(int cell) const;
    static QRect GetCellRect(int cell);
    static int CellAtPoint(const QPoint& point);

    bool WantsDialogKey(int) const override { return true; }

    /// Asked before another month is shown, and before a day is picked; false refuses.
    std::function<bool(QDate month)> onMonthChanging;
    std::function<bool(QDate day)> onDayChanging;
    /// Draws a day's cell with the pen of its colour; false leaves the drawing to the calendar.
    std::function<bool(QPainter& painter, QDate date, const QRect& rect)> onCustomDrawDay;

signals:
    /// A day was picked, or else the user gave up.
    void OnChange(bool changed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsBank() const { return variant_ == ControlVariant::Bank; }
    void MoveFocusCell(int cell);
    void StepFocusCell(int cells);
    void SelectFocusCell() { date_ = DateOfCell(focusCell_); }
    void PickFocusCell();
    QString HintOfCell(int cell) const;
    void DrawDays(QPainter& painter);

    QDate date_;
    QDate month_;
    int focusCell_ = NO_CELL;
    ControlVariant variant_ = ControlVariant::Standard;
    QTimer clock_;
};

/// A calendar in a pop-up, which closes when a day is picked, on Escape and on a click elsewhere.
class TQ7PopCalendar : public QWidget {
    Q_OBJECT

public:
    explicit TQ7PopCalendar(QWidget* owner);

    TQ7Calendar* GetCalendar() const { return calendar_; }

    /// The date picked, or else the one that was set.
    QDate GetDate() const { return date_; }
    void SetDate(QDate date);

    void Popup(const QPoint& position);

signals:
    void OnClose();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void CalendarChange(bool changed);

    TQ7Calendar* calendar_;
    QDate date_;
};
