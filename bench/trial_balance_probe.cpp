// The trial balance as one whole process: start, open the book, sum the journal per account and
// compute the statements, as a command-line ledger tool does. The bench times it from its start to its
// exit, by turns with the sqlite3 shell running the same statement on the same book.
//   quenlo_trial_balance_probe --data=<folder>
// Prints "done_at_ms <monotonic ms> accounts <n> debit <total> credit <total>" and exits 0, or
// says why not on stderr and exits 1.
#include "bench_platform.h"
#include "probe_clock.h"

#include "data/database_helper.h"
#include "data/stores/financial_statements_store.h"
#include "domain/financial_statements.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Velquor"));
    QCoreApplication app(argc, argv);
    try {
        bench::silenceConsole();
        QString folder;
        for (const QString& a : QCoreApplication::arguments())
            if (a.startsWith(QStringLiteral("--data=")))
                folder = a.mid(7);
        bench::useDataFolder(folder);
        DatabaseHelper& helper = DatabaseHelper::instance();
        const statements::StatementSettings settings = statements::readSettings(helper.getCompanyProfile());
        const QList<statements::AccountMovement> movements =
            FinancialStatementsStore(helper.database()).accountMovements();
        const statements::FinancialStatements s =
            statements::computeStatements(movements, settings.decimalPlaces);
        const double done = bench::monotonicMs();
        std::printf("done_at_ms %.3f accounts %lld debit %.2f credit %.2f\n", done,
                    static_cast<long long>(s.trialBalanceRows.size()), s.totalDebit, s.totalCredit);
        std::fflush(stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trial balance probe: %s\n", e.what());
        return 1;
    }
    return 0;
}
