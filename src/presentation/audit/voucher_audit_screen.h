// The voucher audit explorer: every journal voucher, newest first, with a search over their
// numbers, and the selected voucher's lines with account names, quantities, debits and credits
// and the two totals side by side.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/company_settings.h"

#include <QWidget>

#include <optional>

class VoucherHeaderPanel;
class VoucherLinesPanel;

class VoucherAuditScreen : public QWidget {
    Q_OBJECT
public:
    explicit VoucherAuditScreen(QWidget* parent = nullptr);

    std::optional<qint64> selectedHeaderId() const { return m_selectedHeaderId; }
    const QString& selectedVoucherNumber() const { return m_selectedVoucherNumber; }
    const QString& selectedNarration() const { return m_selectedNarration; }
    double totalDebit() const { return m_totalDebit; }
    double totalCredit() const { return m_totalCredit; }
    const QString& searchQuery() const { return m_searchQuery; }
    const QString& currencySymbol() const { return m_company.currencyMark; }
    VoucherHeaderPanel* headerPanel() const { return m_headerPanel; }

private:
    void refreshHeaders();
    void fetchVoucherHeadersFromDB();
    void onHeaderSelected(qint64 id, const QString& voucherNumber, const QVariant& narration);
    void fetchVoucherLinesFromDB(qint64 headerId);

    std::optional<qint64> m_selectedHeaderId;
    QString m_selectedVoucherNumber;
    QString m_selectedNarration;
    double m_totalDebit = 0.0;
    double m_totalCredit = 0.0;
    QString m_searchQuery;
    company::Settings m_company;

    VoucherHeaderPanel* m_headerPanel = nullptr;
    VoucherLinesPanel* m_linesPanel = nullptr;
};
