// The quotation desk: goods priced for a customer from the catalogue into a cart, with dates,
// notes and totals, saved as a quotation (new, or an edited one under its old number) and
// printed; every saved quotation is listed and can be loaded back for editing. It posts nothing.
#pragma once

#include "data/sqlite/row_set.h"
#include "domain/quotation_rules.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class PageHeader;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QuotationCartModel;
class RowSetModel;
class SavedQuotationsModel;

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
    const sqlite::RowSet& allProducts() const { return m_allProducts; }
    const sqlite::RowSet& shownProducts() const { return m_shownProducts; }
    const sqlite::RowSet& savedQuotations() const { return m_savedQuotations; }
    const QList<QuotationCartLine>& cart() const { return m_cart; }
    const QVariant& partyCode() const { return m_partyCode; }
    const QString& partyLabel() const { return m_partyLabel; }
    const QDateTime& quoteDate() const { return m_quoteDate; }
    const QDateTime& validUntil() const { return m_validUntil; }
    const QString& taxRegime() const { return m_taxRegime; }
    double subtotal() const { return m_subtotal; }
    double taxTotal() const { return m_taxTotal; }
    double grandTotal() const { return m_grandTotal; }

private:
    // Builders of the desk's parts (quotation_screen_build.cpp).
    void build();
    QWidget* buildLeftSearchBar();
    QWidget* buildLeftProductGridShelf();
    QWidget* buildLowerHistoricalInspectorGrid();
    QWidget* buildHeaderParametersCard();
    QWidget* buildRightActiveCartItemsCard();
    QWidget* buildSummaryAndActionFooter();

    // Loads and the workspace (quotation_screen.cpp).
    void loadMasterAndHistoryData();
    void filterProducts();
    void showItemCaptureDialog(const QVariantMap& product);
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

    // The save and the print (quotation_screen_save.cpp).
    void processSaveOrUpdateQuotation();
    void showSuccessPrintModal(const SavedQuotation& quotation);
    void executePrintPipeline(const SavedQuotation& quotation);

    bool m_isBusy = true;
    std::optional<qint64> m_editingId;
    sqlite::RowSet m_customers;
    sqlite::RowSet m_allProducts;
    sqlite::RowSet m_shownProducts;
    sqlite::RowSet m_savedQuotations;
    QList<QuotationCartLine> m_cart;
    QVariant m_partyCode;
    QString m_partyLabel = kNoPartyLabel;
    QDateTime m_quoteDate;
    QDateTime m_validUntil;
    QString m_taxRegime = QStringLiteral("INDIAN_GST");
    int m_places = 2;
    double m_subtotal = 0.0;
    double m_taxTotal = 0.0;
    double m_grandTotal = 0.0;

    PageHeader* m_header = nullptr;
    QPushButton* m_cancelEdit = nullptr;
    QStackedWidget* m_body = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_catalogue = nullptr;
    RowSetModel* m_catalogueModel = nullptr;
    QLabel* m_catalogueEmpty = nullptr;
    QTableView* m_saved = nullptr;
    SavedQuotationsModel* m_savedModel = nullptr;
    QLabel* m_savedEmpty = nullptr;
    QPushButton* m_customerTile = nullptr;
    QPushButton* m_quoteDateTile = nullptr;
    QPushButton* m_validUntilTile = nullptr;
    QLineEdit* m_notes = nullptr;
    QTableView* m_cartView = nullptr;
    QuotationCartModel* m_cartModel = nullptr;
    QLabel* m_cartEmpty = nullptr;
    QLabel* m_subtotalValue = nullptr;
    QLabel* m_taxLabel = nullptr;
    QLabel* m_taxValue = nullptr;
    QLabel* m_grandLabel = nullptr;
    QLabel* m_grandValue = nullptr;
    QPushButton* m_save = nullptr;
};
