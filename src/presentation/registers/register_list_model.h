// The register's list: the documents of a period, known whole from the load and read a block at a
// time as the view shows them, in compact form. The delegate reads each row's texts through its
// roles, made only for the rows it paints.
#pragma once

#include "data/stores/register_store.h"
#include "domain/company_settings.h"
#include "presentation/widgets/shown_rows.h"

#include <QAbstractListModel>

class RegisterListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { NumberRole = Qt::UserRole + 1, ModeRole, PartyRole, DateRole, AmountRole };

    // The rows one read brings: more than the tallest window shows at once.
    static constexpr int kBlockRows = 200;

    explicit RegisterListModel(QObject* parent = nullptr);

    // Lists `pages` whole. Throws when their load fails, and then keeps what it listed before.
    void setPages(RegisterPages pages);
    void setCurrencyMark(const QString& mark);

    // A listed row as the register query gave it; empty once a read has failed.
    QVariantMap listedRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // A block the view asked for could not be read; its rows stay blank and no further block is read.
    void fetchFailed(const QString& message);

private:
    QVariant cell(const PagedRows::At& at, qsizetype column) const;

    ShownRows m_rows;
    QString m_mark = company::defaultMark();
    // The places of the columns the list reads (every block has the same).
    qsizetype m_number = -1;
    qsizetype m_mode = -1;
    qsizetype m_party = -1;
    qsizetype m_date = -1;
    qsizetype m_total = -1;
};
