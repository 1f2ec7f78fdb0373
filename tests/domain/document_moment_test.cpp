// The moment a document stands at: today's at the moment of saving, another day's after every
// posting already on it, and the day a screen shows followed only when the operator picked it.
#include "domain/document_moment.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

TEST(DocumentMoment, ADayNotPickedIsTheClocksDay) {
    const QDateTime afterMidnight = at("2026-12-17T00:01:00.000");
    EXPECT_EQ(moments::documentDay(QDate(2026, 12, 16), false, afterMidnight), QDate(2026, 12, 17));
    EXPECT_EQ(moments::documentDay(QDate(2026, 12, 16), true, afterMidnight), QDate(2026, 12, 16));
    EXPECT_EQ(moments::documentDay(QDate(), true, afterMidnight), QDate(2026, 12, 17));
}

TEST(DocumentMoment, TodayIsTheMomentOfSavingAndAnotherDayStandsAfterItsPostings) {
    struct Case {
        QDate day;
        QString now;
        QString lastOnDay; // empty: the day has no posting
        QString moment;
    };
    const QList<Case> cases = {
        // Today, whatever the day holds: the clock's moment to the millisecond.
        {{2026, 12, 17}, "2026-12-17T00:01:02.345", "", "2026-12-17T00:01:02.345"},
        {{2026, 12, 17}, "2026-12-17T00:01:02.345", "2026-12-17T09:00:00.000", "2026-12-17T00:01:02.345"},
        // Yesterday with nothing on it, or only earlier postings: the clock's time of day.
        {{2026, 12, 16}, "2026-12-17T08:00:00.000", "", "2026-12-16T08:00:00.000"},
        {{2026, 12, 16}, "2026-12-17T08:00:00.000", "2026-12-16T07:59:59.999", "2026-12-16T08:00:00.000"},
        // A posting at or after that time: a millisecond after it.
        {{2026, 12, 16}, "2026-12-17T08:00:00.000", "2026-12-16T08:00:00.000", "2026-12-16T08:00:00.001"},
        {{2026, 12, 16}, "2026-12-17T08:00:00.000", "2026-12-16T18:00:00.000", "2026-12-16T18:00:00.001"},
        // Never past the day's end; a later day's posting is not the day's.
        {{2026, 12, 16}, "2026-12-17T08:00:00.000", "2026-12-16T23:59:59.999", "2026-12-16T23:59:59.999"},
        {{2026, 12, 16}, "2026-12-17T08:00:00.000", "2026-12-17T07:00:00.000", "2026-12-16T08:00:00.000"},
        // A day ahead of the clock follows the same rule.
        {{2026, 12, 20}, "2026-12-17T08:00:00.000", "2026-12-20T10:00:00.000", "2026-12-20T10:00:00.001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.day.toString(Qt::ISODate) + " at " + c.now + " after " + c.lastOnDay).toStdString());
        const QDateTime last = c.lastOnDay.isEmpty() ? QDateTime() : at(c.lastOnDay);
        EXPECT_EQ(moments::storedText(moments::documentMoment(c.day, at(c.now), last)), c.moment);
    }
}

TEST(DocumentMoment, StoredMomentsReadAsTheBooksKeepThem) {
    EXPECT_EQ(moments::storedMoment("2026-12-16T18:05:00.250"), at("2026-12-16T18:05:00.250"));
    EXPECT_EQ(moments::storedMoment("2026-12-16"), QDate(2026, 12, 16).startOfDay());
    EXPECT_FALSE(moments::storedMoment("not a day").isValid());
}

} // namespace
