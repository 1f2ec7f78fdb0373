// The sales register's detail: the duplicate-invoice sheet.
#include "presentation/registers/sales_report_screen.h"

#include "base/errors.h"
#include "data/database_helper.h"
#include "data/stores/register_store.h"
#include "domain/register_rules.h"
#include "platform/platform.h"
#include "presentation/registers/duplicate_invoice_sheet.h"

// Shares the register's look and load with RegisterScreen; this class adds only the detail opened
// from a tapped row.
SalesReportScreen::SalesReportScreen(QWidget* parent) : RegisterScreen(salesRegisterLook(), parent) {}

void SalesReportScreen::showInvoiceDrilldownDetailsPopup(const QVariantMap& listRow) {
    // The spinner goes up before the reads, and every read sits inside the try, so any throw
    // returns with the loading state still set.
    setLoading(true);
    QVariantMap row;
    std::optional<QVariantMap> profile;
    QList<QVariantMap> lines;
    std::optional<QVariantMap> party;
    try {
        DatabaseHelper& helper = DatabaseHelper::instance();
        profile = helper.getCompanyProfile();
        // documentOf hands back the list row itself when the stored document is gone, so the sheet
        // still opens on what the list showed.
        row = documentOf(listRow);
        RegisterStore store(helper.database());
        for (const QVariantMap& line :
             store.invoiceLines(row.value(QStringLiteral("id")).toLongLong()).toMaps())
            lines.append(registers::duplicateInvoiceLine(line));
        const QVariant partyCode = row.value(QStringLiteral("party_code"));
        // The party's account is read only when sheetLooksUpParty accepts the code; otherwise
        // `party` stays empty for duplicateInvoiceOf.
        if (registers::sheetLooksUpParty(partyCode))
            party = store.account(partyCode.toLongLong());
    } catch (const std::exception& e) {
        platform::log(QStringLiteral("Sales register sheet read failed: ") + errors::consoleText(e));
        // The register keeps its spinner: it shows neither a sheet nor the list it hid.
        return;
    }
    setLoading(false);
    // The spinner is cleared first, so a register that is no longer visible ends out of its
    // loading state without opening a sheet.
    if (!isVisible())
        return;
    DuplicateInvoiceSheet::present(
        this, registers::duplicateInvoiceOf(row, profile, lines, party, currencySymbol(), decimalPlaces()),
        [this, id = row.value(QStringLiteral("id")).toLongLong()] {
            if (!printStoredDocument(id))
                showReprintError();
        });
}
