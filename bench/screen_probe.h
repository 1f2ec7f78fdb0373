// The screens the screen probe opens, by the name the bench passes it, with the dashboard
// launcher each is opened by.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace bench {

struct ProbeScreen {
    QString name;     // as passed with --screen
    QString launcher; // the card's title or the chip's text
    QString row;      // the bench row's name
};

inline const QString kProbeLedger = QStringLiteral("general-ledger");
// The general ledger's statement as kProbeLedger opens it, then its ledger book: the print click
// until the preview of the book is on screen.
inline const QString kProbeLedgerBook = QStringLiteral("ledger-book");
// The start itself, to the dashboard's first paint (not a launcher's screen).
inline const QString kProbeDashboard = QStringLiteral("dashboard");

inline const QList<ProbeScreen>& probeScreens() {
    static const QList<ProbeScreen> screens = {
        {QStringLiteral("sales-register"), QStringLiteral("SALES REPORT"),
         QStringLiteral("sales register: launcher click to painted page")},
        {kProbeLedger, QStringLiteral("GENERAL LEDGER"),
         QStringLiteral("general ledger, busiest account over its busiest year: account click to painted "
                        "statement")},
        {QStringLiteral("financial-statements"), QStringLiteral("FINANCIAL REPORTS"),
         QStringLiteral("financial statements: launcher click to painted page")},
        {QStringLiteral("gst-desk"), QStringLiteral("GSTR-1 / GSTR-3B"),
         QStringLiteral("GST desk: launcher click to painted page")},
        {QStringLiteral("item-ledger"), QStringLiteral("ITEM LEDGER"),
         QStringLiteral("item ledger: launcher click to painted shelf")},
        {QStringLiteral("billing"), QStringLiteral("SALES / INVOICE"),
         QStringLiteral("billing screen: launcher click to painted page")},
    };
    return screens;
}

inline std::optional<QString> probeLauncher(const QString& name) {
    for (const ProbeScreen& s : probeScreens())
        if (s.name == name)
            return s.launcher;
    return std::nullopt;
}

} // namespace bench
