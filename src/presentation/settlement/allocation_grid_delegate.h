// How the allocation grid draws its rows and edits them: a fetched bill's number over its side and
// outstanding amount, the manual rows' bill number and date fields, the TYPE drop-down, the "Split"
// allocation field with its check message, and the green "Allocate Full Amount" button.
#pragma once

#include "domain/company_settings.h"
#include "domain/settlement_rules.h"

#include <QStyledItemDelegate>

class AllocationGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    AllocationGridDelegate(settlement::Kind kind, QObject* parent = nullptr);
    void setDecimals(int decimals) { m_decimals = decimals; }
    void setCurrencySymbol(const QString& symbol) { m_symbol = symbol; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

Q_SIGNALS:
    // A double click in a row's allocation field.
    void allocateFullRequested(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintField(QPainter* painter, const QRect& box, const QString& caption, const QString& text,
                    Qt::Alignment alignment, const QString& error) const;

    settlement::Kind m_kind;
    int m_decimals = 2;
    QString m_symbol = company::defaultMark();
};
