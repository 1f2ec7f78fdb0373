// The date picker.
#include "presentation/widgets/date_picker_dialog.h"

#include "presentation/widgets/glyphs.h"
#include "presentation/widgets/theme.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

DatePickRequest DatePickRequest::clamped() const {
    DatePickRequest r = *this;
    // With no first day the range starts on the last, and the other way round; with neither,
    // on the initial day alone.
    if (!r.first.isValid())
        r.first = r.last.isValid() ? r.last : r.initial;
    if (!r.last.isValid() || r.last < r.first)
        r.last = r.first;
    if (!r.initial.isValid())
        r.initial = r.first;
    r.initial = qBound(r.first, r.initial, r.last);
    return r;
}

DatePickerDialog::DatePickerDialog(QWidget* parent, const DatePickRequest& request)
    : DialogFrame(parent, QStringLiteral("datePickerDialog"), request.title, QString()),
      m_calendar(new QCalendarWidget) {
    const DatePickRequest r = request.clamped();
    m_calendar->setObjectName(QStringLiteral("datePickerCalendar"));
    m_calendar->setDateRange(r.first, r.last);
    m_calendar->setSelectedDate(r.initial);
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The month arrows in the theme's own drawing rather than the toolkit's bitmaps.
    if (auto* previous = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setIcon(glyphIcon(Glyph::ChevronLeft, theme::kWhite, 20));
    if (auto* next = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setIcon(glyphIcon(Glyph::ChevronRight, theme::kWhite, 20));
    // Six weeks of days in full, whatever the stylesheet adds around them.
    m_calendar->setMinimumSize(m_calendar->sizeHint() + QSize(24, 48));
    body()->addWidget(m_calendar);
    // Enter or a double click on a day picks it, as the button does.
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    addButton(QStringLiteral("dialogCancelButton"), QStringLiteral("CANCEL"), StyleRole::TextButton,
              Rejected);
    addButton(QStringLiteral("dialogOkButton"), QStringLiteral("OK"), StyleRole::TonalButton, Accepted);
    m_calendar->setFocus();
}

QDate DatePickerDialog::selectedDay() const {
    return m_calendar->selectedDate();
}

std::optional<QDate> DatePickerDialog::pick(QWidget* parent, const DatePickRequest& request) {
    const DatePickRequest r = request.clamped();
    if (dialog_hooks::answering()) {
        const std::optional<QDate> day = testHook().take(r, std::nullopt);
        return day && r.allows(*day) ? day : std::nullopt;
    }
    DatePickerDialog dialog(parent, r);
    if (dialog.exec() != Accepted)
        return std::nullopt;
    return dialog.selectedDay();
}

DialogHook<DatePickRequest, std::optional<QDate>>& DatePickerDialog::testHook() {
    static DialogHook<DatePickRequest, std::optional<QDate>> hook;
    return hook;
}
