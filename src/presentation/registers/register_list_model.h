// The register's list: the documents of a period a page at a time, in compact form, the next page
// read when the view reaches the end. The delegate reads each row's texts through its roles, made
// only for the rows it paints.
#pragma once

#include "data/sqlite/compact_row_set.h"
#include "data/stores/register_store.h"

#include <QAbstractListModel>

#include <vector>

class RegisterListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { NumberRole = Qt::UserRole + 1, ModeRole, PartyRole, DateRole, AmountRole };

    // The rows a list reads first, and those a fetch adds.
    static constexpr int kFirstPageRows = 200;
    static constexpr int kPageRows = 400;

    explicit RegisterListModel(QObject* parent = nullptr);

    // Lists `pages` from their first page. Throws when that read fails, and then keeps what it
    // listed before.
    void setPages(RegisterPages pages);
    void setCurrencyMark(const QString& mark);
    // Reads every page still to come; throws when a read fails, keeping what was read before.
    void fetchAll();

    // A listed row as the register query gave it.
    sqlite::CompactRowView listedRow(int row) const;

    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // A page the view asked for could not be read; no further page is read.
    void fetchFailed(const QString& message);

private:
    // A row of the list: its page and its place there.
    struct At {
        const sqlite::CompactRowSet* page;
        qsizetype row;
    };
    At at(int row) const;
    void appendPage(sqlite::CompactRowSet page);
    QVariant cell(int row, qsizetype column) const;

    std::vector<sqlite::CompactRowSet> m_pages; // never empty pages
    std::vector<int> m_starts;                  // the first row of each page
    int m_count = 0;
    RegisterPages m_more;
    QString m_mark = QStringLiteral("₹");
    // The places of the columns the list reads (every page has the same).
    qsizetype m_number = -1;
    qsizetype m_mode = -1;
    qsizetype m_party = -1;
    qsizetype m_date = -1;
    qsizetype m_total = -1;
};
