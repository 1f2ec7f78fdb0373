// The painters of the return screens' two pick columns: an account entry (type icon, name over
// its code, type badge) and a reference document card (number over its date, amount), each
// drawn picked or not.
#pragma once

#include "domain/return_note_rules.h"

#include <QStyledItemDelegate>

class AccountEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    AccountEntryDelegate(returns::NoteKind kind, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_kind(kind) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The texts an entry shows: its name, "Code: " and the code, the badge.
    static QString nameText(const QVariantMap& account);
    static QString codeText(const QVariantMap& account);
    static QString badgeText(const QVariantMap& account);
    // Where the name is drawn in a row of `option`, and in which font.
    static QRect nameRect(const QStyleOptionViewItem& option, bool picked);
    static QFont nameFont(const QStyleOptionViewItem& option, bool picked);

private:
    returns::NoteKind m_kind;
};

class DocumentCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    DocumentCardDelegate(const returns::NoteKindSpec& kind, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_kind(kind) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The texts a card shows: the number (the kind's placeholder without one), "Date: " and the
    // calendar day, the amount.
    QString numberText(const QVariantMap& document) const;
    static QString dateText(const QVariantMap& document);
    QString amountText(const QVariantMap& document) const;
    // The company's form, which the amounts are shown in.
    void setMoney(const money::Format& format) { m_money = format; }

private:
    const returns::NoteKindSpec& m_kind;
    money::Format m_money;
};
