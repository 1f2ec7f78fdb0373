// The dashboard's stations: the heading, the grid of launcher cards, and the collapsible section
// of chips with the exit chip. It opens nothing itself: it says which screen was asked for.
#pragma once

#include "presentation/dashboard/dashboard_launchers.h"

#include <QWidget>

class QAbstractButton;
class QToolButton;

namespace dashboard {

class LauncherPanel : public QWidget {
    Q_OBJECT
public:
    explicit LauncherPanel(QWidget* parent = nullptr);

    // The first card, which takes the focus when the dashboard opens.
    QWidget* firstCard() const { return m_firstCard; }
    void setAdvancedExpanded(bool expanded);
    // The tax desk's chip names the company's own tax returns.
    void nameTaxDesk(const QString& label);

Q_SIGNALS:
    void launchRequested(dashboard::ScreenFactory factory);
    void exitRequested();

private:
    // Each part is made inside `parent`, which is already in place.
    QWidget* buildLauncherGrid();
    QWidget* buildModuleLauncherCard(QWidget* parent, const QColor& color, ScreenFactory open, Glyph glyph,
                                     const QString& subtitle, const QString& title);
    QWidget* buildAdvancedSection();
    QWidget* buildMiniLauncher(QWidget* parent, ScreenFactory open, Glyph glyph, const QString& label);
    QWidget* buildExitLauncher(QWidget* parent);

    QWidget* m_firstCard = nullptr;
    QToolButton* m_advancedToggle = nullptr;
    QWidget* m_advancedBody = nullptr;
    QAbstractButton* m_taxDeskChip = nullptr;
};

} // namespace dashboard
