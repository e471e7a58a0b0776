#pragma once

#include "controls/calendar/calendar.h"
#include "controls/edits/button_edit.h"

/// Year, month and day between "-" or "/", with blanks around them and an optional time after them. Null otherwise.
QDate ParseDateText(const QString& text);

/// The same, with today for a text that is no date.
QDate TextToDate(const QString& text);

/// Where a calendar of that size opens for an edit, all in screen coordinates.
QPoint CalendarPosition(const QRect& edit, const QSize& calendar, const QRect& screen);

/// An edit for a date as yyyy-mm-dd, with a drop-down calendar. It starts at today.
class TQ7DateEdit : public TQ7CustomButtonEdit {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "Words")

public:
    explicit TQ7DateEdit(QWidget* parent = nullptr);

    /// Null for no date. What the user types counts once the edit is left.
    QDate GetDate() const { return date_; }
    void SetDate(QDate date);

    /// Takes a date or an empty text, and ignores any other.
    void SetText(const QString& text) override;

    /// The text is only the empty mask.
    bool IsEmpty() const;

    void DropDown();
    TQ7PopCalendar* GetPopup() const { return popup_; }

    /// `Bank` reads the text after `OnExit` and keeps its pop-up, whose calendar is of that variant too.
    void SetVariant(ControlVariant variant) { variant_ = variant; }

    QSize minimumSizeHint() const override;

    // Those of the calendar.
    std::function<bool(QDate month)> onMonthChanging;
    std::function<bool(QDate day)> onDayChanging;
    std::function<bool(QPainter& painter, QDate date, const QRect& rect)> onCustomDrawDay;

protected:
    void DoButtonClick() override;
    void DoExit() override;
    void KeyDown(KeyStroke& key) override;

private:
    void CreatePopup();
    void PopupClosed();
    void ReadText();

    QDate date_;
    TQ7PopCalendar* popup_ = nullptr;
    ControlVariant variant_ = ControlVariant::Standard;
};
