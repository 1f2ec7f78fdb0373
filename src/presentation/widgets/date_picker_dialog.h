// The date picker: a calendar limited to a range of days, opening on one of them, that yields the
// day picked or nothing.
#pragma once

#include "presentation/widgets/dialog_frame.h"
#include "presentation/widgets/dialog_hook.h"

#include <QDate>

#include <optional>

class QCalendarWidget;

struct DatePickRequest {
    QString title = QStringLiteral("Select date");
    QDate first;
    QDate last;
    QDate initial;

    // The request as the calendar takes it: a last day before the first is the first, and the
    // initial day lies within the range (the first day when none is given).
    DatePickRequest clamped() const;
    bool allows(const QDate& day) const { return day.isValid() && day >= first && day <= last; }
};

class DatePickerDialog : public DialogFrame {
    Q_OBJECT
public:
    // Opens the calendar over the window of `parent`: the day picked, or nothing when the picker
    // was closed without one.
    static std::optional<QDate> pick(QWidget* parent, const DatePickRequest& request);

    // Tests queue the next days (or nothing) here and read back the clamped requests. A queued day
    // outside the range is one the calendar would never offer: the picker yields nothing for it.
    static DialogHook<DatePickRequest, std::optional<QDate>>& testHook();

    DatePickerDialog(QWidget* parent, const DatePickRequest& request);
    QDate selectedDay() const;

private:
    QCalendarWidget* m_calendar;
};
