// What the expense and journal screens share around their forms: their stylesheet (over the
// page kit's, whose dense fields and orange way back they use too), the section captions and the
// panes.
#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QListView;
class QStackedWidget;
class VoucherTileModel;

QString voucherStyleSheet();

// The pane of past vouchers: what stands `above` (if anything), a caption, then the tiles, or the
// empty text while there are none. Its parts are called `name` + "Pane", "Caption", "List" and
// "Empty". A click or Enter on a tile emits rowOpened.
class VoucherListPane : public QFrame {
    Q_OBJECT
public:
    VoucherListPane(const QString& name, const QString& caption, const QString& emptyText,
                    VoucherTileModel* model, QWidget* above = nullptr);
    QListView* list() const { return m_list; }
    // Shows the tiles, or the empty text when the model has no rows.
    void showRowsOrEmpty();

Q_SIGNALS:
    void rowOpened(int row);

private:
    VoucherTileModel* m_model;
    QListView* m_list;
    QLabel* m_empty;
    QStackedWidget* m_stack;
};

// The two panes of a voucher screen side by side, the list narrower than the form.
QWidget* voucherPanes(const QString& name, QWidget* list, QWidget* form);
