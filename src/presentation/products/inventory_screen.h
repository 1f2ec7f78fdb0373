// The product master: products created one at a time (with an opening stock posted at once),
// their descriptions corrected, an alternate item linked, the whole list searched, and many
// products brought in at once from a comma-separated file after a review.
#pragma once

#include "data/sqlite/database.h"
#include "domain/company_settings.h"

#include <QWidget>

#include <functional>
#include <optional>

class ProductEntryPanel;
class ProductListPanel;
class QPushButton;

class InventoryScreen : public QWidget {
    Q_OBJECT
public:
    explicit InventoryScreen(QWidget* parent = nullptr);

    // Said when the operator cancels the import's reading or posting.
    static inline const QString kImportCancelledText =
        QStringLiteral("Import cancelled: nothing was written.");

    bool isBusy() const { return m_isBusy; }
    bool taxEnabled() const { return m_taxEnabled; }
    QString taxRegime() const { return m_taxRegime; }
    // The company's decimal places: what prices and costs may carry and are shown at.
    int places() const { return m_company.places; }
    std::optional<qint64> editedProductId() const { return m_editedProductId; }
    const QList<QVariantMap>& allProducts() const { return m_allProducts; }
    // 18, 5 or 0 by the company's tax settings: the tax of a product that names none.
    double defaultTaxPercent() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* buildHeader();
    // Shares the page's width between the form and the list.
    void fitPanes();
    void setBusy(bool busy);

    // Loads
    void loadTaxConfiguration();
    void refreshActiveInventoryRecords();
    void reloadProducts();
    void handleLiveSearchFiltering();

    // The form
    void populateProductFieldsForEditing(const QVariantMap& product);
    void clearAndResetFormState();
    void showAlternateItemLookupModal();
    void save();
    void processSingleProductCreationRoutine();
    void processProductUpdateRoutine();

    // The bulk import
    void executeBulkCsvProductImportRoutine();

    // Faults: a routine's failure is shown once the busy flag is down. Creation and update show
    // it without its "Exception:" marks; the loads and the import show it whole.
    void runReportingFaults(bool withoutExceptionMarks, const std::function<void()>& routine);
    QString faultText(const std::exception& e, bool withoutExceptionMarks);
    void showErrorDialog(const QString& text);

    bool m_isBusy = false;
    QList<QVariantMap> m_allProducts;
    bool m_taxEnabled = false;
    QString m_taxRegime = QStringLiteral("NONE");
    company::Settings m_company;
    std::optional<qint64> m_editedProductId;

    ProductEntryPanel* m_entry = nullptr;
    ProductListPanel* m_list = nullptr;
    QPushButton* m_headerImport = nullptr;
};
