// The header every page opens with: a back arrow while there is a page under this one, the
// page's title with its crumb (where the page sits in the program) and the page's actions at the
// right.
#pragma once

#include <QFrame>
#include <QIcon>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

class PageHeader : public QFrame {
    Q_OBJECT
public:
    explicit PageHeader(const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    // Shown beside the title; empty text shows none.
    void setCrumb(const QString& crumb);
    QString crumb() const;
    // A widget between the back arrow and the title, such as the page's emblem.
    void addLeading(QWidget* widget);
    // An action button at the right end, after those added before it.
    QPushButton* addAction(const QString& objectName, const QIcon& icon, const QString& text);

    // Off: the back arrow only emits backRequested() and the page decides what going back means.
    void setPopsOnBack(bool pops) { m_popsOnBack = pops; }
    QToolButton* backButton() const { return m_back; }

Q_SIGNALS:
    void backRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The page of the navigator that holds this header, or nullptr.
    QWidget* page() const;
    void goBack();
    void updateBackButton();

    QToolButton* m_back;
    QHBoxLayout* m_leading;
    QLabel* m_title;
    QLabel* m_crumb;
    QHBoxLayout* m_actions;
    bool m_popsOnBack = true;
};
