// The painters of the return screens' two pick columns: an account entry (type icon, name over
// its code, type badge) and a reference document card (number over its date, amount), each
// drawn picked or not.
#pragma once

#include "domain/return_note_rules.h"

#include <QStyledItemDelegate>

#include <functional>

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

private:
    returns::NoteKind m_kind;
};

class DocumentCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The amounts show at the places `places` gives, the company's once the screen has loaded.
    DocumentCardDelegate(const returns::NoteKindSpec& kind, std::function<int()> places,
                         QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_kind(kind), m_places(std::move(places)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The texts a card shows: the number (the kind's placeholder without one), "Date: " and the
    // calendar day, the amount.
    QString numberText(const QVariantMap& document) const;
    static QString dateText(const QVariantMap& document);
    QString amountText(const QVariantMap& document) const;

private:
    const returns::NoteKindSpec& m_kind;
    std::function<int()> m_places;
};
