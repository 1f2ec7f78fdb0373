// The quotation desk: goods priced for a customer from the catalogue into a cart, with dates,
// notes and totals, saved as a quotation (new, or an edited one under its old number) and
// printed; every saved quotation is listed and can be loaded back for editing. It posts nothing.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/company_settings.h"
#include "domain/quotation_rules.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class PageHeader;
struct QuotationDraft;
class QLayout;
class QPushButton;
class QStackedWidget;
class QuotationCartCard;
class QuotationCataloguePane;
class QuotationFooter;
class QuotationHeaderCard;
class SavedQuotationsPane;
struct SavedQuotationRef;

class QuotationScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuotationScreen(QWidget* parent = nullptr);

    static inline const QString kNoPartyLabel = QStringLiteral("Click to Link Customer Account...");
    static inline const QDate kFirstQuoteDay{2020, 1, 1};
    static inline const QDate kLastValidityDay{2040, 1, 1};

    bool isBusy() const { return m_isBusy; }
    std::optional<qint64> editingId() const { return m_editingId; }
    const sqlite::RowSet& customers() const { return m_customers; }
    const sqlite::RowSet& allProducts() const;
    const sqlite::RowSet& shownProducts() const;
    const sqlite::RowSet& savedQuotations() const;
    const QList<QuotationCartLine>& cart() const { return m_cart; }
    const QVariant& partyCode() const { return m_partyCode; }
    const QString& partyLabel() const { return m_partyLabel; }
    const QDateTime& quoteDate() const { return m_quoteDate; }
    const QDateTime& validUntil() const { return m_validUntil; }
    const QString& taxRegime() const { return m_company.regime; }
    double subtotal() const { return m_subtotal; }
    double taxTotal() const { return m_taxTotal; }
    double grandTotal() const { return m_grandTotal; }

private:
    // The page: the header with its "Cancel Edit" chip over the catalogue and the saved quotations
    // at the left, the header card, the cart and the footer at the right.
    void buildPage();
    PageHeader* buildHeader();
    QLayout* buildLeftColumn();
    QWidget* buildRightColumn();
    void wirePanels();
    // Tab in reading order from the way back, and the page's keys: Ctrl+S and Escape.
    void wireKeys(PageHeader* header);
    // Nothing typed or picked into the workspace since it was reset: Escape may leave the page.
    bool workspaceIsEmpty() const;
    // Cart lines the save has not stored: a new quotation's, or an edited one's changed since it
    // was loaded.
    bool hasUnsavedLines() const;
    // Ctrl+N: an empty workspace for the next quotation, once unsaved lines may go.
    void startNewQuotation();
    // The search, its text selected for the next scan.
    void focusSearch();

    void loadMasterAndHistoryData();
    void showItemCaptureDialog(const QVariantMap& product);
    // A scanned product: one more unit on its line at the line's rate, else a new line of one at
    // the product's rate (the dialog when it has no rate to quote).
    void addScanned(const QVariantMap& product);
    // The line dialog again for a cart line, at its quantity and rate.
    void openCartLine(int row);
    // A line from the catalogue; the search is then ready for the next scan.
    void addFromCatalogue(const quotations::LineDefaults& defaults, const quotations::LineEntry& entry);
    void addLine(const quotations::LineDefaults& defaults, const quotations::LineEntry& entry);
    void removeLine(int row);
    void calculateQuoteTotals();
    void showCustomerSelectionModal();
    void pickQuoteDate();
    void pickValidity();
    void loadQuoteForEditing(const QVariantMap& quotation);
    void resetWorkspaceForm();
    void setBusy(bool busy);
    // Shows what the state holds: the customer, the dates, the cart, the totals, the mode.
    void showWorkspace();
    void showCart();

    // The save: the two checks, the one transaction, the reset and reload, the success dialog.
    void processSaveOrUpdateQuotation();
    SavedQuotation savedCopy(const QuotationDraft& draft, const SavedQuotationRef& ref) const;
    void showSuccessPrintModal(const SavedQuotation& quotation);

    bool m_isBusy = true;
    std::optional<qint64> m_editingId;
    sqlite::RowSet m_customers;
    QList<QuotationCartLine> m_cart;
    // The lines of the quotation loaded for editing, as stored; empty for a new one.
    QList<QuotationCartLine> m_loadedCart;
    QVariant m_partyCode;
    QString m_partyLabel = kNoPartyLabel;
    QDateTime m_quoteDate;
    // Whether the quote date was picked or loaded; one that was not follows the clock at saving.
    bool m_quoteDayPicked = false;
    QDateTime m_validUntil;
    company::Settings m_company;
    double m_subtotal = 0.0;
    double m_taxTotal = 0.0;
    double m_grandTotal = 0.0;

    QuotationCataloguePane* m_catalogue;
    SavedQuotationsPane* m_saved;
    QuotationHeaderCard* m_headerCard;
    QuotationCartCard* m_cartCard;
    QuotationFooter* m_footer;
    QPushButton* m_cancelEdit = nullptr;
    QStackedWidget* m_body = nullptr;
};
