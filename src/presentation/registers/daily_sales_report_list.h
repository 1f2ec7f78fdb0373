// The daily sales report's channel list: the three channels one after the other, each a title bar
// over its documents (or over its empty notice), as one list view over one model, so that a long
// period costs no widget per document.
#pragma once

#include "domain/daily_sales_report_rules.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

class DailySalesListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Kind { SectionTitle, Document, EmptyNotice };
    enum Role {
        KindRole = Qt::UserRole + 1,
        ChannelRole,
        TotalTextRole,  // a title: "Total: " and the channel's total
        PartyTextRole,  // a document: "Whom Made: " and the party
        AmountTextRole, // a document: its total
        DayTextRole,    // a document: its calendar day
        SelectedRole,   // a document: it is the one on the snapshot card
    };

    using QAbstractListModel::QAbstractListModel;

    void setReport(const daily_sales::ChannelSplit& split, const money::Format& format);
    void setSelected(const std::optional<QVariantMap>& selected);
    // The document of a list row, or nothing for a title or notice row.
    std::optional<QVariantMap> documentAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: a title's text, a document's number, a notice's text.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Entry {
        Kind kind;
        daily_sales::Channel channel;
        qsizetype document = -1; // the position in the channel's list
    };
    const QVariantMap& documentOf(const Entry& entry) const;

    daily_sales::ChannelSplit m_split;
    money::Format m_money;
    std::optional<QVariantMap> m_selected;
    QList<Entry> m_entries;
};

// Paints a title bar in its channel's colour, a document row (number and party at the left,
// amount and day at the right; light blue when selected) and the italic notice.
class DailySalesListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The channel colours of the report: green cash, blue bank / UPI, orange credit.
QColor channelColour(daily_sales::Channel channel);

// The list view with its model and painter; a click on a document emits documentClicked.
class DailySalesList : public QListView {
    Q_OBJECT
public:
    explicit DailySalesList(QWidget* parent = nullptr);
    DailySalesListModel* reportModel() const { return m_model; }

Q_SIGNALS:
    void documentClicked(const QVariantMap& document);

private:
    DailySalesListModel* m_model;
};
