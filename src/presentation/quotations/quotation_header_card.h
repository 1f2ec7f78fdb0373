// The quotation desk's header card: the customer tile, the quote date and validity tiles with
// their captions, and the reference notes. It shows what the desk hands it and reports the taps.
#pragma once

#include <QFrame>

class QDate;
class QGridLayout;
class QLineEdit;
class QPushButton;

class QuotationHeaderCard : public QFrame {
    Q_OBJECT
public:
    explicit QuotationHeaderCard(QWidget* parent = nullptr);

    void present(const QString& partyLabel, const QDate& quoteDate, const QDate& validUntil);
    QString notes() const;
    void setNotes(const QString& notes);
    void clearNotes();
    // Its controls in reading order: the customer, the two dates, the notes.
    QList<QWidget*> controls() const;
    QPushButton* customerTile() const { return m_customerTile; }

Q_SIGNALS:
    void customerClicked();
    void quoteDateClicked();
    void validUntilClicked();

private:
    void addCustomerTile(QGridLayout* grid, int row);
    void addDateTiles(QGridLayout* grid, int row);
    void addNotes(QGridLayout* grid, int row);

    QPushButton* m_customerTile = nullptr;
    QPushButton* m_quoteDateTile = nullptr;
    QPushButton* m_validUntilTile = nullptr;
    QLineEdit* m_notes = nullptr;
};
