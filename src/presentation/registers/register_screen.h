// What the sales and the purchase register share: the load of every document of one direction in
// one query, the period of whole days applied in memory, the list and its empty notice, and the
// reprint of a stored document. Each register states how it differs as a RegisterLook.
#pragma once

#include "domain/company_settings.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class RegisterListModel;

// The differences between the two registers, as data.
struct RegisterLook {
    QString objectName;   // the page's, and the prefix of its controls' names
    QString direction;    // the documents listed: "OUTWARD" or "INWARD"
    QString title;        // the sales register's title, or the purchase register's crumb
    bool dashboardChrome; // the orange "Dashboard" button, the crumb and "REFRESH"; else "BACK" and the title
    QString heading;      // above the list
    QString emptyNotice;  // in place of an empty list
};

// The two registers' looks, side by side.
const RegisterLook& salesRegisterLook();
const RegisterLook& purchaseRegisterLook();

class RegisterScreen : public QWidget {
    Q_OBJECT
public:
    bool isLoading() const { return m_isLoading; }
    QDateTime fromDate() const { return m_fromDate; }
    QDateTime toDate() const { return m_toDate; }
    QString currencySymbol() const { return m_company.currencyMark; }
    int decimalPlaces() const { return m_company.places; }
    const RegisterListModel* vouchers() const { return m_vouchers; }
    int listedCount() const;

protected:
    RegisterScreen(const RegisterLook& look, QWidget* parent);

    // The register's load: the profile and every document of the direction; a failure leaves the
    // spinner and says so in a snack bar.
    void loadRegistry();
    // Opens the detail view of a tapped row (the list's compact row).
    virtual void showDetail(const QVariantMap& row) = 0;
    // The whole stored document behind a list row, party columns included; the list row itself
    // when the document is gone. Throws when the read fails.
    static QVariantMap documentOf(const QVariantMap& row);
    void setLoading(bool loading);
    // Prints the stored document through its kind's print service: false when it could not (the
    // service answered false, the document is gone, or a read failed: on the console).
    bool printStoredDocument(qint64 documentId);
    // The snack bar of a failed reprint.
    void showReprintError();
    // A read of the list that failed, as the snack says it.
    void showLoadFailure(const QString& message);
    // The first show starts the load.
    void showEvent(QShowEvent* event) override;
    // Enter on the list's current row opens it, as a click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTopBar();
    QWidget* buildContent();
    // The model always holds the shown period, so a load filters the book once.
    void applyTimelineChronologicalRangeFilters();
    void showListOrEmpty();
    void selectTimelineDatePicker(bool fromBound);
    void showBounds();
    void openListedRow(const QModelIndex& index);

    const RegisterLook m_look;
    RegisterListModel* m_vouchers = nullptr;
    bool m_started = false;
    // The newest document when the register was last loaded; none before a load succeeded.
    std::optional<qint64> m_newestId;
    bool m_isLoading = true;
    company::Settings m_company;
    QDateTime m_fromDate;
    QDateTime m_toDate;

    QStackedWidget* m_body = nullptr;
    QStackedWidget* m_listBody = nullptr;
    QListView* m_list = nullptr;
    QPushButton* m_fromButton = nullptr;
    QPushButton* m_toButton = nullptr;
};
